// Turns a data file into a C++ source holding its bytes, so the program and its tests carry their
// reference data inside the binary and never read data/ at run time.
//
// usage: velmora-embed INPUT OUTPUT SYMBOL
// The output defines `const std::string_view velmora::data::SYMBOL` over a static array.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: velmora-embed INPUT OUTPUT SYMBOL\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "velmora-embed: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string out;
    out.reserve(bytes.size() * 5 + 256);
    out += "// Generated from ";
    out += argv[1];
    out += " by velmora-embed. Do not edit.\n#include <string_view>\nnamespace {\nconst unsigned char kBytes[] = {\n";
    char buf[8];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%u,", static_cast<unsigned>(bytes[i]));
        out += buf;
        if (i % 32 == 31) out += '\n';
    }
    out += "0};\n}  // namespace\nnamespace velmora::data {\nextern const std::string_view ";
    out += argv[3];
    out += ";\nconst std::string_view ";
    out += argv[3];
    out += "(reinterpret_cast<const char*>(kBytes), ";
    out += std::to_string(bytes.size());
    out += ");\n}  // namespace velmora::data\n";
    std::ofstream o(argv[2], std::ios::binary);
    o << out;
    return o ? 0 : 1;
}
