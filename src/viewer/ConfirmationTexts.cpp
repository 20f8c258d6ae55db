#include "viewer/ConfirmationTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of Confirmation.
const TextTable<7>& Table() {
    using Row = TextTable<7>::Utf8Row;
    static constexpr Row kEnglish = {
        "Saved: %1",
        "Sent to %1",
        "Nothing to print: the list is empty.",
        "Opening %1",
        "%1 was started: the suite shows one program at a time; close this one first.",
        "The suite shows one program at a time: this one is open.",
        "No printer is installed."};
    static constexpr Row kSpanish = {
        "Guardado: %1",
        "Enviado a %1",
        "Nada que imprimir: la lista está vacía.",
        "Abriendo %1",
        "Se inició %1: el conjunto muestra un programa a la vez; cierre antes este.",
        "El conjunto muestra un programa a la vez: este está abierto.",
        "No hay ninguna impresora instalada."};
    static const TextTable<7> table({
        kEnglish,
        kSpanish,
        {"Opgeslagen: %1", "Verzonden naar %1", "Niets af te drukken: de lijst is leeg.",
         "%1 wordt geopend",
         "%1 is gestart: de programma's tonen zich één tegelijk; sluit eerst dit.",
         "De programma's tonen zich één tegelijk: dit is geopend.",
         "Er is geen printer geïnstalleerd."},
        kEnglish,
        kEnglish,
        {"Gravado: %1", "Enviado para %1", "Nada a imprimir: a lista está vazia.", "A abrir %1",
         "Foi iniciado o %1: o conjunto mostra um programa de cada vez; feche primeiro este.",
         "O conjunto mostra um programa de cada vez: este está aberto.",
         "Não há nenhuma impressora instalada."},
        kSpanish,
        kEnglish,
        {"Gespeichert: %1", "Gesendet an %1", "Nichts zu drucken: die Liste ist leer.",
         "%1 wird geöffnet",
         "%1 wurde gestartet: die Programme zeigen sich nur einzeln; schließen Sie zuerst "
         "dieses.",
         "Die Programme zeigen sich nur einzeln: dieses ist geöffnet.",
         "Es ist kein Drucker installiert."},
        {"Gemt: %1", "Sendt til %1", "Intet at udskrive: listen er tom.", "Åbner %1",
         "%1 blev startet: programmerne vises ét ad gangen; luk først dette.",
         "Programmerne vises ét ad gangen: dette er åbent.", "Der er ingen printer installeret."},
        {"Sparad: %1", "Skickad till %1", "Inget att skriva ut: listan är tom.", "Öppnar %1",
         "%1 startades: programmen visas ett i taget; stäng först detta.",
         "Programmen visas ett i taget: detta är öppet.", "Ingen skrivare är installerad."},
        {"Tallennettu: %1", "Lähetetty tulostimelle %1", "Ei tulostettavaa: luettelo on tyhjä.",
         "Avataan %1", "%1 käynnistettiin: ohjelmista näkyy yksi kerrallaan; sulje ensin tämä.",
         "Ohjelmista näkyy yksi kerrallaan: tämä on auki.", "Tulostinta ei ole asennettu."},
    });
    return table;
}

}  // namespace

const std::string& ConfirmationText(Confirmation confirmation, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(confirmation));
}

}  // namespace ecr
