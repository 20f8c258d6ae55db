#include "core/ReportTables.h"

#include "core/CaptionTables.h"
#include "core/TextTable.h"

namespace ecr {

const std::string& ColumnWords(int languageIndex, ColumnWord word) {
    // The register's table carries a thirteenth row, a copy of row 0; no language selects it.
    static const TextTable<6> table({
        {"PERIOD", "GROUP", "COUNT", "AMOUNT", "DATE", "TIME"},
        {"PERIODO", "GROUP", "COUNT", "IMPORTE", "FECHA", "HORA"},
        {"PERIODE", "GROUP", "COUNT", "BEDRAG", "DATE", "TIME"},
        {"PERIOD", "GROUP", "COUNT", "AMOUNT", "DATE", "TIME"},
        {"PERIOD", "GROUP", "COUNT", "AMOUNT", "DATE", "TIME"},
        {"PERIODO", "GROUP", "QTD.", "TOTAL", "DATA", "HORA"},
        {"PERIODO", "GROUP", "COUNT", "MONTO", "FECHA", "TIEMPO"},
        {"PERIOD", "GROUP", "COUNT", "AMOUNT", "DATE", "TIME"},
        {"PERIODO", "GRUPPEN", "COUNT", "BETRAG", "DATUM", "ZEIT"},
        {"ZONE", "VAREGRUPPER", "COUNT", "BELØB", "DATO", "TIME"},
        {"PERIOD", "GROUP", "COUNT", "BELOPP", "DATUM", "TID"},
        {"JAKSO", "RYHMÄ\"", "COUNT", "SUMMA", "DATE", "TIME"},
        {"PERIOD", "GROUP", "COUNT", "AMOUNT", "DATE", "TIME"},
    });
    return table.At(languageIndex, static_cast<std::size_t>(word));
}

const std::string& ReportWord(int languageIndex) {
    static const TextTable<1> table({
        {"REPORT"},
        {"INFORME"},
        {"REPORT"},
        {"REPORT"},
        {"REPORT"},
        {"RELATÓRIO"},
        {"REPORT"},
        {"REPORT"},
        {"BERICHT"},
        {"REPORT"},
        {"REPORT"},
        {"REPORT"},
    });
    return table.At(languageIndex);
}

const std::string& PeriodHeading(int languageIndex) {
    static const TextTable<1> table({
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD     QTD        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
        {"TIME PERIOD   COUNT        TOTAL AV/TRNS"},
    });
    return table.At(languageIndex);
}

const std::string& DescriptorHeading(int languageIndex) {
    // Row 0 and row 5 are 40 columns wide; the others have one blank more before "COUNT".
    static const TextTable<1> table({
        {"  DESCRIPTOR          COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIÇÃO             QTD        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
        {"  DESCRIPTOR           COUNT        TOTAL"},
    });
    return table.At(languageIndex);
}

const std::string& StockHeading(int languageIndex) {
    static const TextTable<1> table({
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIÇÃO        QTD"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
        {"                 #           DESCRIPTOR     COUNT"},
    });
    return table.At(languageIndex);
}

const std::string& StockColumnWords(int languageIndex, StockColumnWord word) {
    // The register's table carries a thirteenth row, a copy of row 0; no language selects it.
    static const TextTable<5> table({
        {"NO.", "DESCRIPTOR", "COUNT", "DATE", "TIME"},
        {"NO.", "DESCRIPCION", "COUNT", "FECHA", "HORA"},
        {"NO.", "OMSCHRIJVING", "COUNT", "DATE", "TIME"},
        {"NO.", "DESCRIPTOR", "COUNT", "DATE", "TIME"},
        {"NO.", "DESCRIPTOR", "COUNT", "DATE", "TIME"},
        {"NO.", "DESCRI??O", "QTD.", "DATA", "HORA"},
        {"NO.", "DESCRIPTOR", "COUNT", "FECHA", "TIEMPO"},
        {"NO.", "DESCRIPTOR", "COUNT", "DATE", "TIME"},
        {"NO.", "TEXT", "COUNT", "DATUM", "ZEIT"},
        {"NO.", "BETEGNELSE", "COUNT", "DATO", "TIME"},
        {"NO.", "DESCRIPTOR", "COUNT", "DATUM", "TID"},
        {"NO.", "TEKSTI", "COUNT", "DATE", "TIME"},
        {"NO.", "DESCRIPTOR", "COUNT", "DATE", "TIME"},
    });
    return table.At(languageIndex, static_cast<std::size_t>(word));
}

// Hourgrid's and Shelfcount's titles share a table with the titles of their two dialogs;
// Tapescope's and Keytrail's are the first column of their report windows' caption tables.
const std::string& HourgridTitle(int languageIndex) {
    return captions::TitleTable().At(languageIndex, 0);
}

const std::string& ShelfcountTitle(int languageIndex) {
    return captions::TitleTable().At(languageIndex, 1);
}

const std::string& JournalTitle(int languageIndex) {
    return captions::JournalWindowTable().At(languageIndex, 0);
}

const std::string& KeytrailTitle(int languageIndex) {
    return captions::KeytrailWindowTable().At(languageIndex, 0);
}

const std::string& ClerkLabel(int languageIndex) {
    static const TextTable<1> table({
        {"EMPLOYEE"},
        {"EMPLEADO"},
        {"VERKOPER"},
        {"EMPLOYEE"},
        {"EMPLOYEE"},
        {"EMPREGADO"},
        {"EMPLOYEE"},
        {"EMPLOYEE"},
        {"BEDIENER"},
        {"EKSPEDIENTER"},
        {"EMPLOYEE"},
        {"MYYJÄ "},
    });
    return table.At(languageIndex);
}

const std::string& ModeName(int languageIndex, int entry) {
    static const TextTable<kModeNameCount> table({
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
        {"ERROR", "ALL CLEAR", "POWER FAIL", "REG MODE", "REP MODE", "PGM MODE", "S MODE"},
    });
    static const std::string none;
    if (entry < 0 || entry >= kModeNameCount) {
        return none;
    }
    return table.At(languageIndex, static_cast<std::size_t>(entry));
}

}  // namespace ecr
