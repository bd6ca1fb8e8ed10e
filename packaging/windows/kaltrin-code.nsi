; The Windows installer of kaltrin-code and the evaluation library, made
; with makensis from the folder scripts/windows fills:
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0 -DDIST=<folder> -DICON=<kaltrin.ico> -DOUT=<setup.exe> kaltrin-code.nsi
; It installs kaltrin-code.exe, the library for 32- and 64-bit programs, the
; licence and the manual in HTML, optionally the header and import libraries
; for C programs and the folder in the system's PATH, and registers an
; uninstaller that takes all of it away again.
; Silently: setup.exe /S [/PATH] [/DEVELOP] [/D=folder]; uninstall.exe /S.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
ManifestSupportedOS all

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kaltrin"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
; The longest text a read gives back whole: a longer value comes cut short.
!define /math LONGEST_READ ${NSIS_MAX_STRLEN} - 1

Name "Kaltrin ${VERSION}"
Caption "Kaltrin ${VERSION}: kaltrin-code и библиотека"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\Kaltrin"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
BrandingText "Kaltrin ${VERSION}"
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Kaltrin"
VIAddVersionKey /LANG=1049 "CompanyName" "The Kaltrin developers"
VIAddVersionKey /LANG=1049 "OriginalFilename" "kaltrin-code-${VERSION}-setup.exe"
VIAddVersionKey /LANG=1049 "InternalName" "kaltrin-code-setup"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка kaltrin-code и библиотеки Kaltrin_Library_2"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 The Kaltrin developers, MIT"

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${DIST}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "Основные файлы" SecFiles
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "${DIST}\kaltrin-code.exe"
    File "${DIST}\LICENSE.txt"
    File "${DIST}\kaltrin-code.html"
    File "${DIST}\kaltrin-code.ru.html"
    SetOutPath "$INSTDIR\x86"
    File "${DIST}\x86\Kaltrin_Library_2.dll"
    SetOutPath "$INSTDIR\x64"
    File "${DIST}\x64\Kaltrin_Library_2.dll"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kaltrin ${VERSION} (kaltrin-code)"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Kaltrin developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\kaltrin-code.exe",0'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Для программистов на C" SecDevelop
    SetOutPath "$INSTDIR\include"
    File "${DIST}\include\Kaltrin_Library_2.h"
    SetOutPath "$INSTDIR\lib\x86"
    File "${DIST}\lib\x86\Kaltrin_Library_2.lib"
    SetOutPath "$INSTDIR\lib\x64"
    File "${DIST}\lib\x64\Kaltrin_Library_2.lib"
SectionEnd

; The folder is added at the end of the system's PATH, once; the uninstaller
; takes away just that entry, and only when this installer added it. A PATH
; too long for the installer's strings is left as it is: such a value reads
; as an error with an empty text, and writing back what was read would lose
; the user's PATH.
Section /o "Папка в PATH" SecPath
    ClearErrors
    ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
    StrLen $1 "$0;$INSTDIR"
    ${If} ${Errors}
    ${OrIf} $1 >= ${NSIS_MAX_STRLEN}
        DetailPrint "PATH слишком длинный, чтобы дополнить его: папка не добавлена"
        Return
    ${EndIf}
    ${WordAdd} "$0" ";" "+$INSTDIR" $1
    ${If} $1 == $0
        DetailPrint "Папка уже есть в PATH"
        Return
    ${EndIf}
    WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$1"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "AddedToPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    DetailPrint "Папка добавлена в PATH"
SectionEnd

LangString DESC_SecFiles ${LANG_RUSSIAN} "kaltrin-code.exe, библиотека Kaltrin_Library_2.dll для 32- и 64-разрядных программ, лицензия и руководство."
LangString DESC_SecDevelop ${LANG_RUSSIAN} "Заголовок Kaltrin_Library_2.h и библиотеки импорта для 32- и 64-разрядных программ на C."
LangString DESC_SecPath ${LANG_RUSSIAN} "Добавить папку программы в системный PATH, чтобы kaltrin-code запускалась в любой командной строке."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecFiles} $(DESC_SecFiles)
    !insertmacro MUI_DESCRIPTION_TEXT ${SecDevelop} $(DESC_SecDevelop)
    !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} $(DESC_SecPath)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; /PATH and /DEVELOP on the command line choose the PATH section and the
; files for C programs, for silent installs.
Function .onInit
    SetRegView 64
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PATH" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SecPath} ${SF_SELECTED}
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/DEVELOP" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SecDevelop} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Uninstall"
    ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $0 == 1
        ClearErrors
        ReadRegStr $1 HKLM "${ENVIRONMENT_KEY}" "Path"
        StrLen $2 $1
        ${If} ${Errors}
        ${OrIf} $2 >= ${LONGEST_READ}
            DetailPrint "PATH слишком длинный, чтобы изменить его: уберите из него $INSTDIR сами"
        ${Else}
            ${un.WordAdd} "$1" ";" "-$INSTDIR" $2
            WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$2"
            SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
        ${EndIf}
    ${EndIf}
    Delete "$INSTDIR\kaltrin-code.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\kaltrin-code.html"
    Delete "$INSTDIR\kaltrin-code.ru.html"
    Delete "$INSTDIR\x86\Kaltrin_Library_2.dll"
    Delete "$INSTDIR\x64\Kaltrin_Library_2.dll"
    Delete "$INSTDIR\include\Kaltrin_Library_2.h"
    Delete "$INSTDIR\lib\x86\Kaltrin_Library_2.lib"
    Delete "$INSTDIR\lib\x64\Kaltrin_Library_2.lib"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR\x86"
    RMDir "$INSTDIR\x64"
    RMDir "$INSTDIR\include"
    RMDir "$INSTDIR\lib\x86"
    RMDir "$INSTDIR\lib\x64"
    RMDir "$INSTDIR\lib"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
