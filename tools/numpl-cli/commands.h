// numpl-cli's commands, each given the whole command line (argv[1] is its name).
#pragma once

// The whole program on its arguments in UTF-8: the exit status. Each command ends the
// writing of standard output (finishStandardOutput) before it returns.
int runNumplCli(int argc, char** argv);

int rateCommand(int argc, char** argv);
int generateCommand(int argc, char** argv);
int canonCommand(int argc, char** argv);
int bookCommand(int argc, char** argv);
int explainCommand(int argc, char** argv);
