// house-save: look into a save file (dump) or write the reference played save (write).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "data/GameData.h"
#include "engine/nrbf/Json.h"
#include "engine/nrbf/Schema.h"

namespace {

// Exit status 2 marks a wrong command line; Dump and Write return 1 when the file work fails.
int Usage() {
    std::cerr << "usage: house-save dump FILE | house-save write FILE\n";
    return 2;
}

int Dump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "house-save: cannot open " << path << "\n";
        return 1;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration. Stream buffer iterators take every byte, whitespace included.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        auto data = engine::nrbf::Deserialize<Base::GameData>(bytes);
        std::cout << engine::nrbf::ToJson(engine::nrbf::ToGraph(data)) << "\n";
    } catch (const std::exception& e) {
        std::cerr << "house-save: " << path << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Write(const std::string& path) {
    // Serialized before the file is opened, since trunc empties an existing file at once; an
    // exception here leaves it untouched.
    auto bytes = engine::nrbf::Serialize(house_save::PlayedGameData());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes and sets failbit on failure, so the single check below covers
    // open, write and flush.
    out.close();
    if (!out) {
        std::cerr << "house-save: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name: "house-save dump FILE" gives 3.
    if (argc != 3) {
        return Usage();
    }
    std::string command = argv[1];
    if (command == "dump") {
        return Dump(argv[2]);
    }
    if (command == "write") {
        return Write(argv[2]);
    }
    return Usage();
}
