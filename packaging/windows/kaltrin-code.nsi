; The Windows installer of kaltrin-code and the evaluation library, made
; with makensis from the folder scripts/windows fills:
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0 -DDIST=<folder> -DICON=<kaltrin.ico> -DPATH_TOOL=<kaltrin-path.exe>
;            -DOUT=<setup.exe> kaltrin-code.nsi
; It installs the window program Kaltrin.exe beside the 64-bit library, its
; band pictures ("color lines") and its document, with a Start menu
; shortcut that starts it in the installation folder, where it reads them;
; kaltrin-code.exe, the library for 32- and 64-bit programs, the licence and
; the manual in HTML; optionally the header and import libraries for C
; programs and the folder in the system's PATH; and registers an
; uninstaller that takes all of it away again.
; Silently: setup.exe /S [/PATH] [/DEVELOP] [/D=folder]; uninstall.exe /S.
; An earlier installation, wherever it is, is uninstalled first: there is
; only ever one. Where the PATH step could not be done, the installer and
; the uninstaller say so on their last page (and exit with status 2 when
; silent).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
ManifestSupportedOS all

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kaltrin"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

; What the last page says: that all is done, or what was not.
Var FinishText

Name "Kaltrin ${VERSION}"
Caption "Kaltrin ${VERSION}: программа, kaltrin-code и библиотека"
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
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Kaltrin, kaltrin-code и библиотеки Kaltrin_Library_2"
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
!define MUI_FINISHPAGE_TEXT "$FinishText"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$FinishText"
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Russian"

; An earlier installation is uninstalled (its files, its PATH entry, its
; uninstall entry) before this one is written, into the same folder or
; another: "_?=" runs its uninstaller in place and waits for it.
Function RemoveEarlier
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\uninstall.exe"
        Return
    ${EndIf}
    DetailPrint "Удаление прежней установки из $0"
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} $1 != 0
        DetailPrint "Прежняя установка удалена не полностью (код $1)"
        StrCpy $FinishText "$FinishText$\r$\n$\r$\nПрежняя установка в $0 удалена не полностью: удалите её сами."
        SetErrorLevel 2
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
FunctionEnd

; Runs the PATH program; $0 receives its status (0 changed, 1 nothing to
; change, 2 failed).
!macro PathTool action
    InitPluginsDir
    File "/oname=$PLUGINSDIR\kaltrin-path.exe" "${PATH_TOOL}"
    nsExec::ExecToLog '"$PLUGINSDIR\kaltrin-path.exe" ${action} "$INSTDIR"'
    Pop $0
!macroend

Section "Основные файлы" SecFiles
    SectionIn RO
    StrCpy $FinishText "Kaltrin ${VERSION} установлена в $INSTDIR."
    Call RemoveEarlier
    SetOutPath "$INSTDIR"
    File "${DIST}\kaltrin-code.exe"
    File "${DIST}\LICENSE.txt"
    File "${DIST}\kaltrin-code.html"
    File "${DIST}\kaltrin-code.ru.html"
    SetOutPath "$INSTDIR\x86"
    File "${DIST}\x86\Kaltrin_Library_2.dll"
    SetOutPath "$INSTDIR\x64"
    File "${DIST}\x64\Kaltrin_Library_2.dll"
    File "${DIST}\x64\Kaltrin.exe"
    SetOutPath "$INSTDIR\color lines"
    File "${DIST}\color lines\*.bmp"
    SetOutPath "$INSTDIR"
    File "${DIST}\Kaltrin.doc"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The program reads its pictures and its document from the folder it is
    ; started in: the shortcut starts it in the installation folder (the
    ; output path at the time it is made).
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Kaltrin.lnk" "$INSTDIR\x64\Kaltrin.exe" "" "$INSTDIR\x64\Kaltrin.exe" 0 \
        SW_SHOWNORMAL "" "Цветовая маркировка резисторов"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kaltrin ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Kaltrin developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\x64\Kaltrin.exe",0'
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

; The folder is added at the end of the system's PATH, once, by a program of
; ours that reads and writes PATH at any length; the uninstaller takes away
; just that entry, and only when this installer added it.
Section /o "Папка в PATH" SecPath
    !insertmacro PathTool add
    ${If} $0 == 0
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "AddedToPath" 1
        DetailPrint "Папка добавлена в PATH"
    ${ElseIf} $0 == 1
        DetailPrint "Папка уже есть в PATH"
    ${Else}
        DetailPrint "PATH не удалось изменить: папка не добавлена"
        StrCpy $FinishText "$FinishText$\r$\n$\r$\nПапка $INSTDIR не добавлена в PATH: его не удалось изменить. Добавьте её сами."
        SetErrorLevel 2
    ${EndIf}
SectionEnd

LangString DESC_SecFiles ${LANG_RUSSIAN} "Программа Kaltrin с ярлыком в меню «Пуск», kaltrin-code.exe, библиотека Kaltrin_Library_2.dll для 32- и 64-разрядных программ, лицензия и руководство."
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
    StrCpy $FinishText "Kaltrin ${VERSION} удалена."
FunctionEnd

Section "Uninstall"
    ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $0 == 1
        !insertmacro PathTool remove
        ${If} $0 == 2
            DetailPrint "PATH не удалось изменить: $INSTDIR осталась в нём"
            StrCpy $FinishText "$FinishText$\r$\n$\r$\nПапка $INSTDIR осталась в PATH: его не удалось изменить. Уберите её сами."
            SetErrorLevel 2
        ${EndIf}
    ${EndIf}
    Delete "$INSTDIR\kaltrin-code.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\kaltrin-code.html"
    Delete "$INSTDIR\kaltrin-code.ru.html"
    Delete "$INSTDIR\x86\Kaltrin_Library_2.dll"
    Delete "$INSTDIR\x64\Kaltrin_Library_2.dll"
    Delete "$INSTDIR\x64\Kaltrin.exe"
    Delete "$INSTDIR\color lines\*.bmp"
    RMDir "$INSTDIR\color lines"
    Delete "$INSTDIR\Kaltrin.doc"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Kaltrin.lnk"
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
