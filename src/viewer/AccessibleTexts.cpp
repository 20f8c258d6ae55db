#include "viewer/AccessibleTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// The texts of AccessibleText in its order, then the browse buttons of the report file, the time
// period program, the group program, the PLU program (descriptors) and the file table.
constexpr std::size_t kBrowseColumn = kAccessibleTextCount;
constexpr std::size_t kColumnCount = kBrowseColumn + 5;

const TextTable<kColumnCount>& Table() {
    static const TextTable<kColumnCount>::Utf8Row kEnglish = {
        "Report",
        "The report's lines, one a row",
        "Find",
        "Text to look for in the report: Enter finds the next line that holds it, Escape closes "
        "the field",
        "The file chosen with the button beside it",
        "Opens a file dialog",
        "Closes the window",
        "Prints the report",
        "Saves the report's lines as a text file",
        "Saves the report as a workbook",
        "Opens the report as a workbook in the spreadsheet program",
        "Chooses the report file and the program files it is read with",
        "Opens the report's display settings",
        "Ticks or clears every transaction type at once",
        "Shows or hides the journal's records of this type",
        "Takes the choices and closes the dialog",
        "Closes the dialog without taking the choices",
        "Leaves out the lines whose values are all zero",
        "The report's records hold the PLU descriptors",
        "Shows only the lines that hold the text",
        "Clear",
        "Empties the find field",
        "Progress",
        "Stops the work; what is done stays",
        "Browse for the report file",
        "Browse for the time period program file",
        "Browse for the group program file",
        "Browse for the PLU program file",
        "Browse for the file table",
    };
    static const TextTable<kColumnCount>::Utf8Row kSpanish = {
        "Informe",
        "Las líneas del informe, una por fila",
        "Buscar",
        "Texto a buscar en el informe: Intro busca la siguiente línea que lo contiene, Escape "
        "cierra el campo",
        "El fichero elegido con el botón de al lado",
        "Abre un diálogo de ficheros",
        "Cierra la ventana",
        "Imprime el informe",
        "Guarda las líneas del informe como fichero de texto",
        "Guarda el informe como libro de cálculo",
        "Abre el informe como libro en el programa de hojas de cálculo",
        "Elige el fichero del informe y los ficheros de programa con los que se lee",
        "Abre los ajustes de presentación del informe",
        "Marca o desmarca todos los tipos de transacción a la vez",
        "Muestra u oculta los registros del diario de este tipo",
        "Acepta lo elegido y cierra el diálogo",
        "Cierra el diálogo sin aceptar lo elegido",
        "Omite las líneas cuyos valores son todos cero",
        "Los registros del informe llevan los descriptores de PLU",
        "Muestra solo las líneas que contienen el texto",
        "Borrar",
        "Vacía el campo de búsqueda",
        "Progreso",
        "Detiene el trabajo; lo hecho se conserva",
        "Buscar el fichero del informe",
        "Buscar el fichero de programa de franjas horarias",
        "Buscar el fichero de programa de grupos",
        "Buscar el fichero de programa de PLU",
        "Buscar la tabla de ficheros",
    };
    static const TextTable<kColumnCount> table({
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
            "Sluit het venster",
            "Drukt het rapport af",
            "Slaat de regels van het rapport op als tekstbestand",
            "Slaat het rapport op als werkmap",
            "Opent het rapport als werkmap in het rekenbladprogramma",
            "Kiest het rapportbestand en de programmabestanden waarmee het wordt gelezen",
            "Opent de weergave-instellingen van het rapport",
            "Vinkt alle transactiesoorten tegelijk aan of uit",
            "Toont of verbergt de journaalrecords van deze soort",
            "Neemt de keuzes over en sluit het dialoogvenster",
            "Sluit het dialoogvenster zonder de keuzes over te nemen",
            "Laat de regels weg waarvan alle waarden nul zijn",
            "De records van het rapport bevatten de PLU-omschrijvingen",
            "Toont alleen de regels die de tekst bevatten",
            "Wissen",
            "Maakt het zoekveld leeg",
            "Voortgang",
            "Stopt het werk; wat klaar is, blijft",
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
            "Fecha a janela",
            "Imprime o relatório",
            "Guarda as linhas do relatório como ficheiro de texto",
            "Guarda o relatório como livro de folha de cálculo",
            "Abre o relatório como livro no programa de folhas de cálculo",
            "Escolhe o ficheiro do relatório e os ficheiros de programa com que é lido",
            "Abre as definições de apresentação do relatório",
            "Marca ou desmarca todos os tipos de transação de uma vez",
            "Mostra ou oculta os registos do diário deste tipo",
            "Aceita as escolhas e fecha a caixa de diálogo",
            "Fecha a caixa de diálogo sem aceitar as escolhas",
            "Omite as linhas cujos valores são todos zero",
            "Os registos do relatório contêm os descritores PLU",
            "Mostra só as linhas que contêm o texto",
            "Limpar",
            "Esvazia o campo de procura",
            "Progresso",
            "Para o trabalho; o que está feito fica",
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
            "Schließt das Fenster",
            "Druckt den Bericht",
            "Speichert die Zeilen des Berichts als Textdatei",
            "Speichert den Bericht als Arbeitsmappe",
            "Öffnet den Bericht als Arbeitsmappe im Tabellenprogramm",
            "Wählt die Berichtsdatei und die Programmdateien, mit denen sie gelesen wird",
            "Öffnet die Anzeigeeinstellungen des Berichts",
            "Setzt oder löscht alle Buchungsarten auf einmal",
            "Zeigt oder verbirgt die Journalsätze dieser Art",
            "Übernimmt die Auswahl und schließt den Dialog",
            "Schließt den Dialog, ohne die Auswahl zu übernehmen",
            "Lässt die Zeilen aus, deren Werte alle null sind",
            "Die Sätze des Berichts enthalten die PLU-Bezeichnungen",
            "Zeigt nur die Zeilen, die den Text enthalten",
            "Leeren",
            "Leert das Suchfeld",
            "Fortschritt",
            "Hält die Arbeit an; was getan ist, bleibt",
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
            "Lukker vinduet",
            "Udskriver rapporten",
            "Gemmer rapportens linjer som tekstfil",
            "Gemmer rapporten som projektmappe",
            "Åbner rapporten som projektmappe i regnearksprogrammet",
            "Vælger rapportfilen og de programfiler, den læses med",
            "Åbner rapportens visningsindstillinger",
            "Markerer eller fjerner alle transaktionstyper på én gang",
            "Viser eller skjuler journalens poster af denne type",
            "Bruger valgene og lukker dialogen",
            "Lukker dialogen uden at bruge valgene",
            "Udelader de linjer, hvis værdier alle er nul",
            "Rapportens poster indeholder PLU-beskrivelserne",
            "Viser kun de linjer, der indeholder teksten",
            "Ryd",
            "Tømmer søgefeltet",
            "Fremskridt",
            "Stopper arbejdet; det færdige bliver",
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
            "Stänger fönstret",
            "Skriver ut rapporten",
            "Sparar rapportens rader som textfil",
            "Sparar rapporten som arbetsbok",
            "Öppnar rapporten som arbetsbok i kalkylprogrammet",
            "Väljer rapportfilen och de programfiler den läses med",
            "Öppnar rapportens visningsinställningar",
            "Markerar eller avmarkerar alla transaktionstyper på en gång",
            "Visar eller döljer journalens poster av denna typ",
            "Tar valen och stänger dialogen",
            "Stänger dialogen utan att ta valen",
            "Utelämnar raderna vars värden alla är noll",
            "Rapportens poster innehåller PLU-beskrivningarna",
            "Visar bara raderna som innehåller texten",
            "Rensa",
            "Tömmer sökfältet",
            "Förlopp",
            "Stoppar arbetet; det som är gjort blir kvar",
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
            "Sulkee ikkunan",
            "Tulostaa raportin",
            "Tallentaa raportin rivit tekstitiedostoksi",
            "Tallentaa raportin työkirjaksi",
            "Avaa raportin työkirjana taulukko-ohjelmassa",
            "Valitsee raporttitiedoston ja ohjelmatiedostot, joilla se luetaan",
            "Avaa raportin näyttöasetukset",
            "Valitsee tai poistaa kaikki tapahtumatyypit kerralla",
            "Näyttää tai piilottaa päiväkirjan tämän tyypin tietueet",
            "Hyväksyy valinnat ja sulkee ikkunan",
            "Sulkee ikkunan hyväksymättä valintoja",
            "Jättää pois rivit, joiden kaikki arvot ovat nolla",
            "Raportin tietueissa on PLU-kuvaukset",
            "Näyttää vain rivit, joilla teksti on",
            "Tyhjennä",
            "Tyhjentää hakukentän",
            "Edistyminen",
            "Pysäyttää työn; tehty säilyy",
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
