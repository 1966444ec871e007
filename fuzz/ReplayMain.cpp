// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Replays a seed corpus through a fuzz target without libFuzzer, so that any
// compiler runs every target as an ordinary test. Arguments are files or
// folders (every regular file inside, in name order); an argument that holds
// no file fails, so an emptied corpus does not pass by replaying nothing.
// A target checked against the x87 unit takes its record
// (ReferenceRecord.h) first:
//   --references FILE   checks against the values recorded in FILE (and,
//                       where the x87 unit computes them too, that FILE is
//                       up to date)
//   --record FILE       writes the x87 unit's values into FILE (x86 only)

#include "ReferenceRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesOf(const fs::path& argument)
{
    std::vector<fs::path> files;
    if (fs::is_directory(argument)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(argument))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (fs::is_regular_file(argument)) {
        files.push_back(argument);
    }
    return files;
}

void replay(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Named before the run, so the input of a crash is known.
    std::fprintf(stderr, "replay %s (%zu bytes)\n", file.string().c_str(), bytes.size());
    talvex::fuzz::BeginRecordedInput(file.filename().string());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    talvex::fuzz::EndRecordedInput();
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    if (argc > 2) {
        const std::string_view option = argv[1];
        if (option == "--references" || option == "--record") {
            talvex::fuzz::OpenRecord(argv[2], option == "--record" ? talvex::fuzz::RecordUse::Write
                                                                   : talvex::fuzz::RecordUse::Check);
            first = 3;
        }
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--references FILE | --record FILE] corpus-folder-or-file...\n", argv[0]);
        return 2;
    }
    std::size_t total = 0;
    for (int i = first; i < argc; ++i) {
        const std::vector<fs::path> files = filesOf(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "no input files in %s\n", argv[i]);
            return 1;
        }
        for (const fs::path& file : files)
            replay(file);
        total += files.size();
    }
    talvex::fuzz::CloseRecord();
    std::printf("replayed %zu inputs\n", total);
    return 0;
}
