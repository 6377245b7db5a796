// numpl-cli canon and canon --unique on a file of arbitrary bytes: the tool's own entry
// point. Every form is 81 characters '0' to '9', the form of a form is itself, and
// --unique prints as many lines as forms were new and counts the rest as duplicates.
#include <set>
#include <sstream>

#include "cli_harness.h"

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startCliHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string path = inputFile("canon", std::string(reinterpret_cast<const char*>(bytes), size));
    const CliRun canon = runCli({"canon", path});
    FUZZ_CHECK(canon.status == 0 || canon.status == 2, "exit status %d", canon.status);
    FUZZ_CHECK(canon.status == 0 || !canon.err.empty(), "exit status 2 without a message");
    const std::vector<std::string> forms = lines(canon.out);
    for (const std::string& form : forms) {
        FUZZ_CHECK(form.size() == 81 && form.find_first_not_of("0123456789") == std::string::npos, "form '%s'",
                   form.c_str());
    }
    // The forms are forms: canon leaves them as they are.
    const CliRun again = runCli({"canon", inputFile("forms", canon.out)});
    FUZZ_CHECK(again.status == 0 && again.out == canon.out, "the forms' forms differ:\n%s\n%s", canon.out.c_str(),
               again.out.c_str());

    const CliRun unique = runCli({"canon", "--unique", path});
    FUZZ_CHECK(unique.status == canon.status, "canon %d, canon --unique %d", canon.status, unique.status);
    const std::set<std::string> distinct(forms.begin(), forms.end());
    const std::string told = "numpl-cli: canon --unique: " + std::to_string(forms.size() - distinct.size()) + " of " +
                             std::to_string(forms.size()) + " puzzles were duplicates\n";
    FUZZ_CHECK(lines(unique.out).size() == distinct.size(), "%zu lines for %zu forms", lines(unique.out).size(),
               distinct.size());
    FUZZ_CHECK(unique.err.size() >= told.size() && unique.err.compare(unique.err.size() - told.size(), told.size(), told) == 0,
               "--unique tells '%s', expected '%s'", unique.err.c_str(), told.c_str());
    return 0;
}
