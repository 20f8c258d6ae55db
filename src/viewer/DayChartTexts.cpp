#include "viewer/DayChartTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of DayChartText.
const TextTable<kDayChartTextCount>& Table() {
    using Row = TextTable<kDayChartTextCount>::Utf8Row;
    static constexpr Row kEnglish = {"Chart", "Grid", "SAVE",
                                     "PNG picture(*.png)|*.png|SVG picture(*.svg)|*.svg||"};
    static constexpr Row kSpanish = {"Gráfico", "Tabla", "GUARDAR",
                                     "Imagen PNG(*.png)|*.png|Imagen SVG(*.svg)|*.svg||"};
    static const TextTable<kDayChartTextCount> table({
        kEnglish,
        kSpanish,
        {"Grafiek", "Raster", "OPSLAAN",
         "PNG-afbeelding(*.png)|*.png|SVG-afbeelding(*.svg)|*.svg||"},
        kEnglish,
        kEnglish,
        {"Gráfico", "Grelha", "GUARDAR", "Imagem PNG(*.png)|*.png|Imagem SVG(*.svg)|*.svg||"},
        kSpanish,
        kEnglish,
        {"Diagramm", "Raster", "SPEICHERN", "PNG-Bild(*.png)|*.png|SVG-Bild(*.svg)|*.svg||"},
        {"Diagram", "Gitter", "GEM", "PNG-billede(*.png)|*.png|SVG-billede(*.svg)|*.svg||"},
        {"Diagram", "Rutnät", "SPARA", "PNG-bild(*.png)|*.png|SVG-bild(*.svg)|*.svg||"},
        {"Kaavio", "Taulukko", "TALLENNA", "PNG-kuva(*.png)|*.png|SVG-kuva(*.svg)|*.svg||"},
    });
    return table;
}

}  // namespace

const std::string& DayChartTextFor(DayChartText text, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(text));
}

}  // namespace ecr
