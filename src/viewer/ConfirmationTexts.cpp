#include "viewer/ConfirmationTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of Confirmation.
const TextTable<5>& Table() {
    static const TextTable<5> table({
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1",
         "No printer is installed."},
        {"Guardado: %1", "Enviado a %1", "Nada que imprimir: la lista está vacía.", "Abriendo %1",
         "No hay ninguna impresora instalada."},
        {"Opgeslagen: %1", "Verzonden naar %1", "Niets af te drukken: de lijst is leeg.",
         "%1 wordt geopend", "Er is geen printer geïnstalleerd."},
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1",
         "No printer is installed."},
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1",
         "No printer is installed."},
        {"Gravado: %1", "Enviado para %1", "Nada a imprimir: a lista está vazia.", "A abrir %1",
         "Não há nenhuma impressora instalada."},
        {"Guardado: %1", "Enviado a %1", "Nada que imprimir: la lista está vacía.", "Abriendo %1",
         "No hay ninguna impresora instalada."},
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1",
         "No printer is installed."},
        {"Gespeichert: %1", "Gesendet an %1", "Nichts zu drucken: die Liste ist leer.",
         "%1 wird geöffnet", "Es ist kein Drucker installiert."},
        {"Gemt: %1", "Sendt til %1", "Intet at udskrive: listen er tom.", "Åbner %1",
         "Der er ingen printer installeret."},
        {"Sparad: %1", "Skickad till %1", "Inget att skriva ut: listan är tom.", "Öppnar %1",
         "Ingen skrivare är installerad."},
        {"Tallennettu: %1", "Lähetetty tulostimelle %1", "Ei tulostettavaa: luettelo on tyhjä.",
         "Avataan %1", "Tulostinta ei ole asennettu."},
    });
    return table;
}

}  // namespace

const std::string& ConfirmationText(Confirmation confirmation, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(confirmation));
}

}  // namespace ecr
