#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/PropertyStream.h"
#include "parabola/ArcsketcherLayout.h"
#include "parabola/GraphCanvasTable.h"
#include "polynomial/CurvesketcherLayout.h"
#include "polynomial/PolynomialValues.h"

// Writes every layout table of both windows, one file per table, into the folder
// given as the only argument: the fuzzer's seed corpus, made from the tables the
// program really applies. Each table is written again with every Int32 at the lowest
// and at the highest 32-bit value, which random changes of a few bits seldom reach.

namespace {

std::vector<std::pair<std::string, PropertyStream const*>> Tables()
{
    std::vector<std::pair<std::string, PropertyStream const*>> tables {
        { "arcsketcher-window", &Arcsketcher::WindowTable() },
        { "arcsketcher-formula", &Arcsketcher::FormulaTable() },
        { "arcsketcher-kslider", &Arcsketcher::KSliderTable() },
        { "arcsketcher-hslider", &Arcsketcher::HSliderTable() },
        { "arcsketcher-aslider", &Arcsketcher::ASliderTable() },
        { "arcsketcher-avalue", &Arcsketcher::AValueTable() },
        { "arcsketcher-hvalue", &Arcsketcher::HValueTable() },
        { "arcsketcher-kvalue", &Arcsketcher::KValueTable() },
        { "graph-canvas", &GraphCanvasTable() },
        { "curvesketcher-window", &Curvesketcher::WindowTable() },
        { "curvesketcher-formula", &Curvesketcher::FormulaTable() },
        { "curvesketcher-ordermenu", &Curvesketcher::OrderMenuTable() },
        { "curvesketcher-modemenu", &Curvesketcher::ModeMenuTable() },
    };
    for (std::int32_t i = 0; i < Curvesketcher::MemberCount; ++i) {
        tables.emplace_back("curvesketcher-valueslider-" + std::to_string(i), &Curvesketcher::ValueSliderTable(i));
        tables.emplace_back("curvesketcher-valuedisplay-" + std::to_string(i), &Curvesketcher::ValueDisplayTable(i));
    }
    return tables;
}

// The table with every Int32 replaced by the value.
PropertyStream WithEveryInt32(PropertyStream const& table, std::int32_t value)
{
    auto entries = ReadPropertyStream(table);
    for (auto& entry : entries)
        if (std::holds_alternative<std::int32_t>(entry.value.value))
            entry.value.value = value;
    return WritePropertyStream(entries);
}

bool Write(std::filesystem::path const& path, PropertyStream const& stream)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<char const*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    if (file.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::path const folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (auto const& [name, table] : Tables()) {
        if (!Write(folder / name, *table)
            || !Write(folder / (name + "-lowest"), WithEveryInt32(*table, std::numeric_limits<std::int32_t>::min()))
            || !Write(folder / (name + "-highest"), WithEveryInt32(*table, std::numeric_limits<std::int32_t>::max())))
            return 1;
    }
    return 0;
}
