// Pasa cada archivo del corpus (o de las carpetas dadas) por el objetivo de fuzzing, sin
// libFuzzer: así el corpus corre como una prueba más con cualquier compilador.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> archivos;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p = argv[i];
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) archivos.push_back(e.path());
        } else {
            archivos.push_back(p);
        }
    }
    std::sort(archivos.begin(), archivos.end());
    for (const auto& a : archivos) {
        std::ifstream f(a, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(f),
                                std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu entradas del corpus sin fallos\n", archivos.size());
    return archivos.empty() ? 1 : 0;
}
