; The Windows installer of the four programs and ecrreport, for one user and without administrator
; rights: the files in %LOCALAPPDATA%\Programs, the Start menu entries and every registry key in
; HKEY_CURRENT_USER, and an uninstaller that removes all of it again.
;
; The register's journal ("ej_0001.rep") shares its extension with the register's other reports
; ("GR_TM001.REP", read by Hourgrid), and Windows chooses a file's program by its extension alone.
; So ".rep" keeps its own program, if it has one: Tapescope joins its "Open with" list (a ProgID
; under OpenWithProgids), and the journals alone get an "Open with Tapescope" command, a verb on
; every .rep file that applies only to names of the form ej_*.rep.
;
; Usage: makensis -DVERSION=1.0.0 "-DCOPYRIGHT=Copyright (c) ..." -DSTAGING=folder -DSIZE_KB=n
;                  -DOUTFILE=setup.exe installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; A window wide enough that each program finds the code it shares with the one before it.
SetCompressorDictSize 64
RequestExecutionLevel user

!define PRODUCT "Register Report Viewers"
!define PUBLISHER "The Register Report Viewers developers"
!define UNINSTALLS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALLS}\ecrviewers"
!define APP_PATHS "Software\Microsoft\Windows\CurrentVersion\App Paths"
!define CLASSES "Software\Classes"
!define JOURNAL_PROGID "ecrviewers.Journal"
!define JOURNAL_VERB "${CLASSES}\SystemFileAssociations\.rep\shell\${JOURNAL_PROGID}"
!define START_MENU "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!include MUI2.nsh
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The four programs, each with what its Start menu entry says of it.
!macro ForEachProgram MACRO
    !insertmacro ${MACRO} Hourgrid "The cash register's sales by time period and sales group"
    !insertmacro ${MACRO} Shelfcount "The stock of every PLU the cash register holds"
    !insertmacro ${MACRO} Tapescope \
        "The cash register's electronic journal, filtered by transaction type"
    !insertmacro ${MACRO} Keytrail "Every key pressed on the cash register, and its events"
!macroend

; The files beside the programs.
!macro ForEachOtherFile MACRO
    !insertmacro ${MACRO} ecrreport.exe
    !insertmacro ${MACRO} ecrreport.txt
    !insertmacro ${MACRO} LICENSE.txt
!macroend

!macro InstallProgram PROGRAM DESCRIPTION
    File "${STAGING}/${PROGRAM}.exe"
    CreateShortcut "${START_MENU}\${PROGRAM}.lnk" "$INSTDIR\${PROGRAM}.exe" "" \
        "$INSTDIR\${PROGRAM}.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"
    WriteRegStr HKCU "${APP_PATHS}\${PROGRAM}.exe" "" "$INSTDIR\${PROGRAM}.exe"
!macroend

!macro RemoveProgram PROGRAM DESCRIPTION
    Delete "$INSTDIR\${PROGRAM}.exe"
    Delete "${START_MENU}\${PROGRAM}.lnk"
    DeleteRegKey HKCU "${APP_PATHS}\${PROGRAM}.exe"
!macroend

!macro InstallFile FILE
    File "${STAGING}/${FILE}"
!macroend

!macro RemoveFile FILE
    Delete "$INSTDIR\${FILE}"
!macroend

; Tells Explorer that the file types changed.
!macro AssociationsChanged
    System::Call "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
!macroend

Section "Install"
    SetOutPath "$INSTDIR"
    CreateDirectory "${START_MENU}"
    !insertmacro ForEachProgram InstallProgram
    !insertmacro ForEachOtherFile InstallFile
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    WriteRegStr HKCU "${CLASSES}\${JOURNAL_PROGID}" "" "Cash register electronic journal"
    WriteRegStr HKCU "${CLASSES}\${JOURNAL_PROGID}\DefaultIcon" "" "$INSTDIR\Tapescope.exe,0"
    WriteRegStr HKCU "${CLASSES}\${JOURNAL_PROGID}\shell\open" "FriendlyAppName" "Tapescope"
    WriteRegStr HKCU "${CLASSES}\${JOURNAL_PROGID}\shell\open\command" "" \
        '"$INSTDIR\Tapescope.exe" "%1"'
    WriteRegNone HKCU "${CLASSES}\.rep\OpenWithProgids" "${JOURNAL_PROGID}"
    WriteRegStr HKCU "${JOURNAL_VERB}" "" "Open with Tapescope"
    WriteRegStr HKCU "${JOURNAL_VERB}" "Icon" "$INSTDIR\Tapescope.exe,0"
    WriteRegStr HKCU "${JOURNAL_VERB}" "AppliesTo" 'System.FileName:~"ej_*.rep"'
    WriteRegStr HKCU "${JOURNAL_VERB}\command" "" '"$INSTDIR\Tapescope.exe" "%1"'
    !insertmacro AssociationsChanged

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Hourgrid.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Removes what the installer wrote, and nothing else: a folder or key is removed only once it is
; empty, and ".rep" keeps whatever program and other entries it had.
Section "Uninstall"
    !insertmacro ForEachProgram RemoveProgram
    !insertmacro ForEachOtherFile RemoveFile
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$LOCALAPPDATA\Programs"
    RMDir "${START_MENU}"

    DeleteRegKey HKCU "${CLASSES}\${JOURNAL_PROGID}"
    DeleteRegValue HKCU "${CLASSES}\.rep\OpenWithProgids" "${JOURNAL_PROGID}"
    DeleteRegKey /ifempty HKCU "${CLASSES}\.rep\OpenWithProgids"
    DeleteRegKey /ifempty HKCU "${CLASSES}\.rep"
    DeleteRegKey HKCU "${JOURNAL_VERB}"
    DeleteRegKey /ifempty HKCU "${CLASSES}\SystemFileAssociations\.rep\shell"
    DeleteRegKey /ifempty HKCU "${CLASSES}\SystemFileAssociations\.rep"
    DeleteRegKey /ifempty HKCU "${CLASSES}\SystemFileAssociations"
    !insertmacro AssociationsChanged

    DeleteRegKey /ifempty HKCU "${APP_PATHS}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey /ifempty HKCU "${UNINSTALLS}"
SectionEnd
