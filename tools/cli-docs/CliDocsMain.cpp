// haldrim-cli-docs KIND OUTPUT: writes haldrim-cli's manual page (man) or
// its completion for bash, zsh or fish, from the command table it is linked with.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "CliVocabulary.h"
#include "ManualPage.h"
#include "ShellCompletion.h"

#include "ui/ProgramVersion.h"

namespace {

// Returned for a wrong number of arguments and for an unknown kind, so a build can tell these from
// a file that could not be written.
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

struct Document {
    std::string_view kind;
    std::string (*write)(const haldrim::CliVocabulary&);
};

// Fits manualPage, which also wants a version and a date, to the signature that the table's
// entries share.
std::string manual(const haldrim::CliVocabulary& vocabulary) {
    return haldrim::manualPage(vocabulary, haldrim::programVersion(), HALDRIM_RELEASE_DATE);
}

constexpr Document kDocuments[] = {
    {"man", manual},
    {"bash", haldrim::bashCompletion},
    {"zsh", haldrim::zshCompletion},
    {"fish", haldrim::fishCompletion},
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: haldrim-cli-docs man|bash|zsh|fish OUTPUT\n";
        return kUsageError;
    }
    // The output is opened only once the kind is known, so a mistyped kind leaves an existing file
    // as it was.
    for (const Document& document : kDocuments) {
        if (document.kind == argv[1]) {
            std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
            output << document.write(haldrim::readCliVocabulary());
            // Closing flushes what is still buffered, so a full disk shows up in the check below,
            // as does a file that could not be opened.
            output.close();
            if (!output) {
                std::cerr << "haldrim-cli-docs: cannot write " << argv[2] << '\n';
                return kWriteError;
            }
            return 0;
        }
    }
    std::cerr << "haldrim-cli-docs: unknown kind " << argv[1] << '\n';
    return kUsageError;
}
