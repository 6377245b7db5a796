; Per-user installer of ZUXナンバープレイス (Unicode NSIS, Modern UI in Japanese).
; numpl.ini and the user's puzzle files are written beside numpl.exe, so the program goes
; where the user may write: %LOCALAPPDATA%\Programs\numpl, no administrator rights.
; Made by packaging/package.cmake, which passes VERSION, PUBLISHER, SOURCE_DIR, FILES
; (the list of files), LICENSE (its text with CR LF) and OUTFILE:
;   makensis -INPUTCHARSET UTF8 -DVERSION=... numpl.nsi
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "ZUXナンバープレイス"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\numpl"
!define APP_KEY "Software\Classes\Applications\numpl.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define BOOK_SHORTCUT "$SMPROGRAMS\${PRODUCT} パズル集 (印刷用).lnk"
!define MAIN_CLASS "SUDOKU_CLASS"

!include "MUI2.nsh"
!include "${FILES}"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} セットアップ"
UninstallCaption "${PRODUCT} アンインストール"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\numpl"
; Installing again goes to the folder of the last installation.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "(C) 2026 ${PUBLISHER}"

!define MUI_ICON "${SOURCE_DIR}\resources\sudoku.ico"
!define MUI_UNICON "${SOURCE_DIR}\resources\sudoku.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\numpl.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\readme.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Japanese"

; A running game holds numpl.exe open: ask the user to end it first.
!macro NUMPL_WAIT_FOR_GAME
  retry:
    FindWindow $0 "${MAIN_CLASS}"
    StrCmp $0 0 done
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} が実行中です。終了してから「再試行」を押してください。" \
        /SD IDCANCEL IDRETRY retry
    Abort
  done:
!macroend

Section "${PRODUCT}" SecMain
  SectionIn RO
  !insertmacro NUMPL_WAIT_FOR_GAME
  ; Program files are replaced; numpl.ini and the user's own files are not touched.
  !insertmacro NUMPL_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\numpl.exe" "" "$INSTDIR\numpl.exe" 0
  !ifdef NUMPL_BOOK
    ; The puzzle book to print opens in the user's browser.
    CreateShortcut "${BOOK_SHORTCUT}" "$INSTDIR\puzzles\book.html"
  !endif

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\numpl.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  SectionGetSize ${SecMain} $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; "Open with" lists the game for puzzle files; no file type is taken from another program.
  WriteRegStr HKCU "${APP_KEY}" "FriendlyAppName" "${PRODUCT}"
  WriteRegStr HKCU "${APP_KEY}\shell\open\command" "" "$\"$INSTDIR\numpl.exe$\" $\"%1$\""
  WriteRegStr HKCU "${APP_KEY}\SupportedTypes" ".csv" ""
  ; SHCNE_ASSOCCHANGED: Explorer reads the registration again.
  System::Call "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
SectionEnd

Section "Uninstall"
  !insertmacro NUMPL_WAIT_FOR_GAME
  ; Only what the installer put there: numpl.ini and saved puzzles stay, and so does
  ; the folder while it holds them.
  !insertmacro NUMPL_UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  Delete "${BOOK_SHORTCUT}"
  DeleteRegKey HKCU "${APP_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
SectionEnd
