#include "viewer/AccessibleTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// The texts of AccessibleText in its order, then the browse buttons of the report file, the time
// period program, the group program, the PLU program (descriptors) and the file table.
constexpr std::size_t kBrowseColumn = 6;

const TextTable<11>& Table() {
    static const TextTable<11>::Utf8Row kEnglish = {
        "Report",
        "The report's lines, one a row",
        "Find",
        "Text to look for in the report: Enter finds the next line that holds it, Escape closes "
        "the field",
        "The file chosen with the button beside it",
        "Opens a file dialog",
        "Browse for the report file",
        "Browse for the time period program file",
        "Browse for the group program file",
        "Browse for the PLU program file",
        "Browse for the file table",
    };
    static const TextTable<11>::Utf8Row kSpanish = {
        "Informe",
        "Las líneas del informe, una por fila",
        "Buscar",
        "Texto a buscar en el informe: Intro busca la siguiente línea que lo contiene, Escape "
        "cierra el campo",
        "El fichero elegido con el botón de al lado",
        "Abre un diálogo de ficheros",
        "Buscar el fichero del informe",
        "Buscar el fichero de programa de franjas horarias",
        "Buscar el fichero de programa de grupos",
        "Buscar el fichero de programa de PLU",
        "Buscar la tabla de ficheros",
    };
    static const TextTable<11> table({
        kEnglish,
        kSpanish,
        {
            "Rapport",
            "De regels van het rapport, één per rij",
            "Zoeken",
            "Tekst om in het rapport te zoeken: Enter zoekt de volgende regel die hem bevat, "
            "Escape sluit het veld",
            "Het bestand dat met de knop ernaast is gekozen",
            "Opent een bestandsdialoog",
            "Rapportbestand zoeken",
            "Programmabestand van de tijdvakken zoeken",
            "Programmabestand van de groepen zoeken",
            "PLU-programmabestand zoeken",
            "Bestandstabel zoeken",
        },
        kEnglish,
        kEnglish,
        {
            "Relatório",
            "As linhas do relatório, uma por fila",
            "Procurar",
            "Texto a procurar no relatório: Enter encontra a linha seguinte que o contém, Escape "
            "fecha o campo",
            "O ficheiro escolhido com o botão ao lado",
            "Abre uma caixa de diálogo de ficheiros",
            "Procurar o ficheiro do relatório",
            "Procurar o ficheiro de programa dos períodos horários",
            "Procurar o ficheiro de programa dos grupos",
            "Procurar o ficheiro de programa PLU",
            "Procurar a tabela de ficheiros",
        },
        kSpanish,
        kEnglish,
        {
            "Bericht",
            "Die Zeilen des Berichts, eine je Reihe",
            "Suchen",
            "Text, der im Bericht gesucht wird: Enter findet die nächste Zeile, die ihn enthält, "
            "Escape schließt das Feld",
            "Die mit der Schaltfläche daneben gewählte Datei",
            "Öffnet einen Dateidialog",
            "Berichtsdatei wählen",
            "Programmdatei der Zeiträume wählen",
            "Programmdatei der Gruppen wählen",
            "PLU-Programmdatei wählen",
            "Dateitabelle wählen",
        },
        {
            "Rapport",
            "Rapportens linjer, én pr. række",
            "Søg",
            "Tekst der søges efter i rapporten: Enter finder den næste linje med teksten, Escape "
            "lukker feltet",
            "Filen valgt med knappen ved siden af",
            "Åbner en fildialog",
            "Vælg rapportfilen",
            "Vælg programfilen for tidsperioder",
            "Vælg programfilen for grupper",
            "Vælg PLU-programfilen",
            "Vælg filtabellen",
        },
        {
            "Rapport",
            "Rapportens rader, en per rad",
            "Sök",
            "Text att söka efter i rapporten: Enter hittar nästa rad som innehåller den, Escape "
            "stänger fältet",
            "Filen som valts med knappen bredvid",
            "Öppnar en fildialog",
            "Välj rapportfilen",
            "Välj programfilen för tidsperioder",
            "Välj programfilen för grupper",
            "Välj PLU-programfilen",
            "Välj filtabellen",
        },
        {
            "Raportti",
            "Raportin rivit, yksi kullakin rivillä",
            "Etsi",
            "Raportista etsittävä teksti: Enter löytää seuraavan rivin, jolla se on, Escape sulkee "
            "kentän",
            "Viereisellä painikkeella valittu tiedosto",
            "Avaa tiedostoikkunan",
            "Valitse raporttitiedosto",
            "Valitse aikajaksojen ohjelmatiedosto",
            "Valitse ryhmien ohjelmatiedosto",
            "Valitse PLU-ohjelmatiedosto",
            "Valitse tiedostotaulukko",
        },
    });
    return table;
}

std::size_t BrowseColumn(FileField field) {
    switch (field) {
        case FileField::TimePeriod:
            return kBrowseColumn + 1;
        case FileField::Group:
            return kBrowseColumn + 2;
        case FileField::Descriptor:
            return kBrowseColumn + 3;
        case FileField::FileTable:
            return kBrowseColumn + 4;
        case FileField::Report:
            break;
    }
    return kBrowseColumn;
}

}  // namespace

const std::string& AccessibleTextFor(AccessibleText text, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(text));
}

const std::string& BrowseButtonName(FileField field, int languageIndex) {
    return Table().At(languageIndex, BrowseColumn(field));
}

}  // namespace ecr
