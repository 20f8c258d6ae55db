#include "viewer/ConfirmationTexts.h"

#include <cstddef>

#include "core/TextTable.h"

namespace ecr {
namespace {

// Columns in the order of Confirmation.
const TextTable<4>& Table() {
    static const TextTable<4> table({
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1"},
        {"Guardado: %1", "Enviado a %1", "Nada que imprimir: la lista está vacía.", "Abriendo %1"},
        {"Opgeslagen: %1", "Verzonden naar %1", "Niets af te drukken: de lijst is leeg.",
         "%1 wordt geopend"},
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1"},
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1"},
        {"Gravado: %1", "Enviado para %1", "Nada a imprimir: a lista está vazia.", "A abrir %1"},
        {"Guardado: %1", "Enviado a %1", "Nada que imprimir: la lista está vacía.", "Abriendo %1"},
        {"Saved: %1", "Sent to %1", "Nothing to print: the list is empty.", "Opening %1"},
        {"Gespeichert: %1", "Gesendet an %1", "Nichts zu drucken: die Liste ist leer.",
         "%1 wird geöffnet"},
        {"Gemt: %1", "Sendt til %1", "Intet at udskrive: listen er tom.", "Åbner %1"},
        {"Sparad: %1", "Skickad till %1", "Inget att skriva ut: listan är tom.", "Öppnar %1"},
        {"Tallennettu: %1", "Lähetetty tulostimelle %1", "Ei tulostettavaa: luettelo on tyhjä.",
         "Avataan %1"},
    });
    return table;
}

}  // namespace

const std::string& ConfirmationText(Confirmation confirmation, int languageIndex) {
    return Table().At(languageIndex, static_cast<std::size_t>(confirmation));
}

}  // namespace ecr
