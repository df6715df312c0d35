; The Windows installer, made by scripts/windows.sh with makensis:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DAPPDIR=<folder> -DINSTALL_LIST=<file.nsh>
;            -DUNINSTALL_LIST=<file.nsh> -DSETTINGS=<file> -DICON=<file.ico> -DSIDE=<file.bmp>
;            -DHEADER=<file.bmp> -DUPGRADE_CODE=<GUID> -DOUTFILE=<setup.exe> installer.nsi
;
; Installs the program folder for every user of the machine into Program Files, with an entry in
; the Start menu and one in Add/Remove Programs; "/S" installs and uninstalls without a question.
; INSTALL_LIST and UNINSTALL_LIST write and remove exactly the files of the folder (both made from
; its one file list), so nothing else in a folder the user chose is touched. SETTINGS, the sales
; address, is the administrator's: an update keeps the one installed, a fresh install writes the
; shipped one, and only removing the program removes it. UPGRADE_CODE is the Windows Installer
; package's: where that package is installed, the setup refuses, as the package refuses the setup.

Unicode true
; A 64-bit installer: the program is 64-bit, and it writes the 64-bit registry and Program Files
; without redirection.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define PRODUCT "Zuduzivozozevidadu Rotationsverdampfer"
!define PUBLISHER "Varnholt"
!define EXE "rotationsverdampfer.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rotationsverdampfer"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PUBLISHER}\Rotationsverdampfer"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE}"

; The default subtitle names the product in full too, and takes three lines in German.
!define MUI_PAGE_HEADER_SUBTEXT "$(DirectorySubtitle)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The default title names the product in full and is cut after two of its lines.
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's languages; Windows' display language picks one, German otherwise.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"

LangString FinishTitle ${LANG_GERMAN} "Installation abgeschlossen"
LangString FinishTitle ${LANG_ENGLISH} "Setup complete"
LangString FinishTitle ${LANG_FRENCH} "Installation terminée"
LangString FinishTitle ${LANG_SPANISH} "Instalación completada"
LangString DirectorySubtitle ${LANG_GERMAN} "Wählen Sie das Verzeichnis, in das Rotationsverdampfer installiert werden soll."
LangString DirectorySubtitle ${LANG_ENGLISH} "Choose the folder in which to install Rotationsverdampfer."
LangString DirectorySubtitle ${LANG_FRENCH} "Choisissez le dossier dans lequel installer Rotationsverdampfer."
LangString DirectorySubtitle ${LANG_SPANISH} "Elija el directorio en el que instalar Rotationsverdampfer."
LangString MsiInstalled ${LANG_GERMAN} "Rotationsverdampfer ist bereits mit seinem Windows-Installer-Paket (MSI) installiert. Entfernen Sie es zuerst unter Einstellungen > Apps, oder aktualisieren Sie es mit einem neueren MSI-Paket."
LangString MsiInstalled ${LANG_ENGLISH} "Rotationsverdampfer is already installed from its Windows Installer package (MSI). Remove it first in Settings > Apps, or update it with a newer MSI package."
LangString MsiInstalled ${LANG_FRENCH} "Rotationsverdampfer est déjà installé par son paquet Windows Installer (MSI). Désinstallez-le d’abord dans Paramètres > Applications, ou mettez-le à jour avec un paquet MSI plus récent."
LangString MsiInstalled ${LANG_SPANISH} "Rotationsverdampfer ya está instalado desde su paquete de Windows Installer (MSI). Desinstálelo primero en Configuración > Aplicaciones, o actualícelo con un paquete MSI más reciente."
LangString StartProgram ${LANG_GERMAN} "Rotationsverdampfer starten"
LangString StartProgram ${LANG_ENGLISH} "Start Rotationsverdampfer"
LangString StartProgram ${LANG_FRENCH} "Démarrer Rotationsverdampfer"
LangString StartProgram ${LANG_SPANISH} "Iniciar Rotationsverdampfer"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "Copyright (C) ${PUBLISHER}"

Var KeptSettings

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${PRODUCT} requires 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
    ; Both in one folder would break the removal of either.
    System::Call 'msi::MsiEnumRelatedProductsW(w "{${UPGRADE_CODE}}", i 0, i 0, w .r0) i .r1'
    ${If} $1 == 0
        MessageBox MB_ICONSTOP "$(MsiInstalled)" /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

; The setup runs with administrator rights, which the program must not inherit: the shell starts
; it as the user who is logged on.
Function StartProgram
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${EXE}"'
FunctionEnd

Section "${PRODUCT}"
    ; An installed version goes first, so that no file it had and this one lacks stays behind. Its
    ; settings are saved beforehand: the uninstallers of earlier versions remove them.
    StrCpy $KeptSettings ""
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\${SETTINGS}"
        InitPluginsDir
        CopyFiles /SILENT "$0\${SETTINGS}" "$PLUGINSDIR\${SETTINGS}"
        ${If} ${FileExists} "$PLUGINSDIR\${SETTINGS}"
            StrCpy $KeptSettings "$PLUGINSDIR\${SETTINGS}"
        ${EndIf}
    ${EndIf}
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
        ; _? runs it in place and waits; it leaves itself and its folder behind then.
        ExecWait '"$0\${UNINSTALLER}" /S /UPDATE _?=$0'
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
    ${EndIf}

    !include "${INSTALL_LIST}"
    SetOutPath "$INSTDIR"
    ${If} $KeptSettings != ""
        CopyFiles /SILENT "$KeptSettings" "$INSTDIR"
    ${Else}
        File "${APPDIR}/${SETTINGS}"
    ${EndIf}
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; Started from the Start menu with the installation folder as working folder.
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
    IntFmt $1 "0x%08X" $1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

Section "Uninstall"
    ; "/UPDATE": the setup of a newer version replaces this one and keeps the settings.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/UPDATE" $1
    ${If} ${Errors}
        Delete "$INSTDIR\${SETTINGS}"
    ${EndIf}
    Delete "${SHORTCUT}"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when empty: what the user put there stays.
    RMDir "$INSTDIR"
    RMDir "$PROGRAMFILES64\${PUBLISHER}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
