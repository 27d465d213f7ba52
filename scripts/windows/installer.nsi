; The Windows installer of Solvira, in Danish: installs for the current user
; without administrator rights, makes a Start-menu entry and an uninstaller.
; scripts/windows/package.sh passes VERSION, SOURCE (the portable folder),
; ICON and OUTFILE.
Unicode true
; The default 32-bit stub does not start on a Windows (or Wine) without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Solvira"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The running program holds this mutex (ui/running_mark.cpp).
!define RUNNING_MUTEX "SolviraRunning"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "Software\${PRODUCT}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\solvira.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Danish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_DANISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_DANISH} "FileDescription" "Installation af ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_DANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_DANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_DANISH} "LegalCopyright" "Solvira"

;  The files of a running Solvira are in use: replacing or removing them would
; leave a half-installed program. Interactively the user is asked to close it
; and try again; silently (/S) the installer and the uninstaller exit with
; code 2 and touch nothing.
!macro CLOSE_SOLVIRA_FIRST un TEXT
Function ${un}CloseSolviraFirst
    check:
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
        StrCmp $0 0 closed
        System::Call 'kernel32::CloseHandle(p r0)'
        IfSilent refuse
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TEXT}" IDRETRY check
    refuse:
        SetErrorLevel 2
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro CLOSE_SOLVIRA_FIRST "" \
    "Solvira kører, og installationen kan først fortsætte, når programmet er lukket. Luk Solvira, og prøv igen."
!insertmacro CLOSE_SOLVIRA_FIRST "un." \
    "Solvira kører, og afinstallationen kan først fortsætte, når programmet er lukket. Luk Solvira, og prøv igen."

Function .onInit
    Call CloseSolviraFirst
FunctionEnd

Function un.onInit
    Call un.CloseSolviraFirst
FunctionEnd

Section "${PRODUCT}"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\solvira.exe" "" "$INSTDIR\solvira.exe" 0 \
        SW_SHOWNORMAL "" "Beregn annuitetslån"
    WriteRegStr HKCU "Software\${PRODUCT}" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\solvira.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ; Only what the installer put there: the folder may hold nothing else of the user's.
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\licenses"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\solvira.exe"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\${PRODUCT}"
SectionEnd
