// numpl-cli's commands, each given the whole command line (argv[1] is its name).
#pragma once

int rateCommand(int argc, char** argv);
int generateCommand(int argc, char** argv);
int canonCommand(int argc, char** argv);
int bookCommand(int argc, char** argv);
