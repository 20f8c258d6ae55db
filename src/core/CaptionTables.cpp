#include "core/CaptionTables.h"

namespace ecr::captions {

const TextTable<7>& ReportWindowTable() {
    static const TextTable<7> table({
        {"CANCEL", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"CANCELAR", "Asociar Fichero", "OPCIONES", "IMPRIME", "Exportar a Excel", "Ver en Excel",
         "Exportar a Texto"},
        {"SLUIT", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"CANCEL", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"CANCEL", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"CANCELAR", "File Associate", "SETTING", "PRINT", "EXPORTAR EXCEL", "VISUALIZAR EM EXCEL",
         "EXPORTAR PARA TEXTO"},
        {"CANCELAR", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"CANCEL", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"ABBRUCH", "BERICHTE ANZEIGEN", "EINSTELLUNGEN", "DRUCKEN", "EXCEL-EXPORT",
         "ANZEIGEN IN EXCEL", "TEXT-EXPORT"},
        {"LUK", "VÆLG STIER", "INDSTIL", "PRINT", "EKSP. TIL EXCEL", "VIS I EXCEL",
         "EKSP. TIL TEKST"},
        {"CANCEL", "File Associate", "SETTING", "PRINT", "Export to Excel", "View on Excel",
         "Export to Text"},
        {"PERUUTA", "File Associate", "SETTING", "TULOST", "VIE EXCELIIN", "NÄYT?EXCELISS?",
         "VIE TEKSTIN?"},
    });
    return table;
}

const TextTable<4>& TitleTable() {
    static const TextTable<4> table({
        {"GROUP BY TIME PERIOD", "PLU STOCK", "FILE ASSOCIATE", "SETTING"},
        {"GRUPOS POR HORAS", "STOCK PLU", "Asociación de Ficheros", "OPCIONES DE INFORMES"},
        {"GROUP BY TIME PERIOD", "PLU VOORRAAD", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "PLU STOCK", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "PLU STOCK", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "STOCK PLUS", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "EXISTENCIA CODIGOS", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "PLU STOCK", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "ARTIKEL-BESTAND", "BERICHTE AUSWÄHLEN", "SETTING"},
        {"VGR PR. TIDSZONE", "PLU LAGER", "VÆLG STIER", "INDSTIL"},
        {"GROUP BY TIME PERIOD", "PLU STOCK", "FILE ASSOCIATE", "SETTING"},
        {"GROUP BY TIME PERIOD", "PLU STOCK", "FILE ASSOCIATE", "SETTING"},
    });
    return table;
}

const TextTable<5>& SettingsTable() {
    static const TextTable<5> table({
        {"CANCEL", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"CANCELAR", "SALTA VALORES CERO EN PANTALLA", "SALTA VALORES CERO EN EXCEL",
         "SIMBOLO MONEDA", "PLU REPORT HAS PLU DESCRIPTOR"},
        {"SLUIT", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"CANCEL", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"CANCEL", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"CANCELAR", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"CANCELAR", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"CANCEL", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"ABBRUCH", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"LUK", "VIS IKKE NUL VÆRDIER", "NUL VÆRDIER IKKE TIL EXCEL", "CURRENCY SYMBOL",
         "PLU RAPPORT VISER PLU TEKST"},
        {"CANCEL", "SKIP ZERO VALUE ON SCREEN", "SKIP ZERO VALUE ON EXCEL", "CURRENCY SYMBOL",
         "PLU REPORT HAS PLU DESCRIPTOR"},
        {"PERUUTA", "OHITA NOLLA-ARVO NÄYT?L?", "OHITA NOLLA-ARVO EXCELISS?", "VALUUTTA SYMB",
         "PLU RAPORTILLA ON PLU NIMET"},
    });
    return table;
}

const TextTable<3>& FileAssociateTable() {
    static const TextTable<3> table({
        {"Report File", "Descriptor File", "File Table"},
        {"Fichero del Informe", "Fichero de las Descripciones", "Tabla de Ficheros"},
        {"Report File", "Descriptor File", "File Table"},
        {"Report File", "Descriptor File", "File Table"},
        {"Report File", "Descriptor File", "File Table"},
        {"Report File", "Descriptor File", "File Table"},
        {"Report File", "Descriptor File", "File Table"},
        {"Report File", "Descriptor File", "File Table"},
        {"Report File", "BERICHTSTEXT-DATEI", "File Table"},
        {"STI TIL RAPPORT", "STI TIL BETEGNELSER", "STI TIL TAB FIL"},
        {"Report File", "Descriptor File", "File Table"},
        {"Raportti tiedosto", "Descriptor File", "File Table"},
    });
    return table;
}

const TextTable<6>& JournalWindowTable() {
    static const TextTable<6> table({
        {"ELECTRONIC JOURNAL", "PRINT", "Export to Text", "CANCEL", "Export to Excel",
         "View on Excel"},
        {"CINTA ELECTRONICA", "IMPRIME", "Exportar a Texto", "SALIR", "Exportar a Excel",
         "Ver en Excel"},
        {"ELECTRONISCH JOURNAAL", "PRINT", "Export to Text", "EXIT", "Export to Excel",
         "View on Excel"},
        {"ELECTRONIC JOURNAL", "PRINT", "Export to Text", "EXIT", "Export to Excel",
         "View on Excel"},
        {"ELECTRONIC JOURNAL", "PRINT", "Export to Text", "EXIT", "Export to Excel",
         "View on Excel"},
        {"JORNAL ELECTRONICO", "PRINT", "EXPORTAR PARA TEXTO", "SAIR", "EXPORTAR EXCEL",
         "VISUALIZAR EM EXCEL"},
        {"AUDITORIA ELECTRONICA", "PRINT", "Export to Text", "EXIT", "Export to Excel",
         "View on Excel"},
        {"ELECTRONIC JOURNAL", "PRINT", "Export to Text", "CANCEL", "Export to Excel",
         "View on Excel"},
        {"ELEKTRONISCHES JOURNAL", "DRUCKEN", "TEXT-EXPORT", "ABBRUCH", "EXCEL-EXPORT",
         "ANZEIGEN IN EXCEL"},
        {"ELEKTRONISK JOURNAL", "PRINT", "EKSP. TIL TEKST", "LUK", "EKSP. TIL EXCEL",
         "VIS I EXCEL"},
        {"ELEKTRONISK JOURNAL", "PRINT", "Export to Text", "CANCEL", "Export to Excel",
         "View on Excel"},
        {"ELEKTRONINEN TARKKAILU", "TULOST", "Export to Text", "CANCEL", "VIE EXCELIIN",
         "NÄYT?EXCELISS?"},
    });
    return table;
}

const TextTable<15>& JournalFilterTable() {
    static const TextTable<15> table({
        {"CHECK ALL", "CASH TRANSACTION", "CHEQUE TRANSACTION", "MISC TENDER TRANSACTION",
         "TRANSACTION WITH %", "RA/PO", "RETURN TRANSACTION", "ERR.CORR./VOID", "NO SALE",
         "CANCEL TRANSACTION", "TRANS. WITH NEGA. ITEMS", "REPORTS", "PROGRAM SCAN",
         "CHECK TRACKING", "CLERK INTERRUPT"},
        {"MARCAR TODOS", "TRANSACCION EN CAJA", "TRANSACCION EN CHEQUE",
         "TRANSACCION COBROS VARIOS", "TRANSACCION CON %", "RA/PO", "TRANSACCION RETORNO",
         "CORRECCIONES", "APERTURA CAJON", "TRANSACCION CANCELADA", "TRANS.CON ART.NEGATIVOS",
         "INFORMES", "LISTA PROGRAMA", "CONTROL DE MESAS", "INTERRUPCION EMPLEADOS"},
        {"CHECK ALL", "CONTANTE TRANSACTIE", "PIN TRANSACTIE", "AFREKEN TRANSACTIE",
         "TRANSACTIE MET %", "IN/UIT KAS", "RETOUR TRANSACTIE", "FOUT/HERSTEL", "LA OPEN",
         "ANNULEER TRANSACTIE", "NEGATIEVE TRANSACTIE", "RAPPORTEN", "PRINT PROGRAMMERING",
         "OPEN TAFELS", "VERK.DOOR ELKAAR"},
        {"CHECK ALL", "CASH TRANSACTION", "CHECK TRANSACTION", "MISC TENDER TRANSACTION",
         "TRANSACTION WITH %", "RA/PO", "RETURN TRANSACTION", "ERR.CORR./VOID", "NO SALE",
         "CANCEL TRANSACTION", "TRANS. WITH NEGA. ITEMS", "REPORTS", "PROGRAM SCAN",
         "CHECK TRACKING", "CLERK INTERRUPT"},
        {"CHECK ALL", "CASH TRANSACTION", "CHEQUE TRANSACTION", "MISC TENDER TRANSACTION",
         "TRANSACTION WITH %", "RA/PO", "RETURN TRANSACTION", "ERR.CORR./VOID", "NO SALE",
         "CANCEL TRANSACTION", "TRANS. WITH NEGA. ITEMS", "REPORTS", "PROGRAM SCAN",
         "CHECK TRACKING", "CLERK INTERRUPT"},
        {"SELEC. TODOS", "TRANSACÇÃO CAIXA", "TRANSACÇÃO CHEQUE", "TRANSACÇÕES DIVERSAS",
         "TRANSACÇÕES COM %", "RECEB./PAGAM.", "DEVOLUÇÕES ", "CORR.ERRO/VOID", "AB.GAVETA",
         "TRANSACÇÕES CANCELADAS", "TRANS. C/ART.NEGATIVOS", "TODOS OS RELATÓRIOS", "VERIF.PROGR.",
         "MESAS", "INTERRUP-EMPREG."},
        {"CHECK ALL", "TRANSACCION EFECTIVO", "CHEQUE TRANSACCION", "TRANSACCION FORMA PAGO",
         "TRANSACCION CON %", "ABONO A CTA/PAG PROV", "TRANSACCIONES DEVOLUCION",
         "CORRECCION/ANULAR", "NO VENTA", "TRANSACCION CANCELAR", "TRANS ARTIC.NEGAT", "REPORTES",
         "LECTURA PROGRAMA", "FOLIO CUENTA", "CAJERO INTERRUMP"},
        {"CHECK ALL", "CASH TRANSACTION", "CHEQUE TRANSACTION", "MISC TENDER TRANSACTION",
         "TRANSACTION WITH %", "RA/PO", "RETURN TRANSACTION", "ERR.CORR./VOID", "NO SALE",
         "CANCEL TRANSACTION", "TRANS. WITH NEGA. ITEMS", "REPORTS", "PROGRAM SCAN",
         "CHECK TRACKING", "CLERK INTERRUPT"},
        {"CHECK ALL", "BAR", "SCHECK", "SONSTIGE ABSCHLÜSSE", "% EINGABEN", "EIN UND AUSZAHLUNG",
         "RÜCKNAHMEN", "SOFORT STORNO UND STORNOS", "KEIN VERKAUF", "BONSTORNO", "NEGATIV VERKÄUFE",
         "BERICHTE", "PROGRAM SCANS", "RECHNUNGEN", "ÜBERLAPPENDE BEDIENER"},
        {"VIS ALLE", "KONTANT TRANS", "DANKORT TRANS", "BETAL TRANS", "TRANS MED %", "IND/UD",
         "RETUR TRANS", "FEJL/RETTE", "INTET SALG", "SLET TRANSAKTION", "TRANS. MED NEGA. ANTAL",
         "RAPPORTER", "PROGRAM SCAN", "DEPOT SYSTEM", "EKSP. INTERRUPT"},
        {"CHECK ALL", "KONTANT TRANSAKTION", "CHECH TRANSAKTION", "MISC AVSLUTADE TRANSAKTIONER",
         "TRANSAKTIONER MED %", "INB./UTB.", "RETUR TRANSAKTIONER", "EFTER KORR/FELSLAG",
         "LÅDÖPPNING", "AVBRYT KÖP", "TRANSAKTION MED NEG. ART.", "RAPPORTER", "PROGRAM SCAN",
         "BORDS HISTORIK", "FLYTANDE KASSÖRER"},
        {"CHECK ALL", "KÄTEISMAKSU", "PANKKIKORTTIMAKSUT", "MUUT MAKSUTAPAMAKSUT",
         "MAKSUT PROSENTTEINA", "SISÄÄN/ULOS MAKSUT", "PALAUTUKSET", "VIRHEKORJAUS/KORJAUS",
         "LAATIKON AVAUS", "PERUUTUKSET", "NEGATIIVISET TAPAHTUMAT", "RAPORTIT", "OHJELMAN SELAUS",
         "LASKU SEURANTA", "MYYJÄKESKEYTYS"},
    });
    return table;
}

const TextTable<3>& KeytrailWindowTable() {
    static const TextTable<3> table({
        {"KEYTRAIL", "PRINT", "CANCEL"},
        {"KEYTRAIL", "IMPRIME", "CANCELAR"},
        {"KEYTRAIL", "PRINT", "SLUIT"},
        {"KEYTRAIL", "PRINT", "CANCEL"},
        {"KEYTRAIL", "PRINT", "CANCEL"},
        {"KEYTRAIL", "PRINT", "CANCELAR"},
        {"KEYTRAIL", "PRINT", "CANCELAR"},
        {"KEYTRAIL", "PRINT", "CANCEL"},
        {"KEYTRAIL", "DRUCKEN", "ABBRUCH"},
        {"LOG FIL", "PRINT", "LUK"},
        {"KEYTRAIL", "PRINT", "CANCEL"},
        {"KEYTRAIL", "TULOST", "PERUUTA"},
    });
    return table;
}

}  // namespace ecr::captions
