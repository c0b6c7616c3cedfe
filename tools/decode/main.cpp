// market-decode MODEL_FILE < body.json
// Decodes a server answer with the named model file's records and prints them encoded back,
// or one line saying why the answer does not decode.

#include "model/registry.h"

#include <iostream>
#include <iterator>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: market-decode MODEL_FILE < body.json   (MODEL_FILE one of:";
    for (const auto &entry : model::allModels())
        std::cerr << ' ' << entry.name;
    std::cerr << ")\n";
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return usage();
    const model::ModelEntry *entry = model::findModel(argv[1]);
    if (!entry)
        return usage();
    std::string body{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    auto result = entry->roundTrip(body);
    if (!result) {
        std::cout << entry->decoder << " failed: " << result.error << "\n";
        return 1;
    }
    std::cout << result->dump(2) << "\n";
    return 0;
}
