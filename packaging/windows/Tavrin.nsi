; The Windows installer of Tavrin. scripts/windows.sh passes
;   /DVERSION=<x.y.z> /DDEPLOY=<the program's folder> /DOUTFILE=<setup.exe>
;   /DFILELIST=<an include with the uninstaller's Delete lines>
; The program goes into Program Files with a Start menu entry and an
; uninstaller; the user's files (Tavrin.ini, the records, the calibration)
; are in the user's application data folder, which the uninstaller leaves.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

Name "Tavrin"
Caption "Tavrin ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tavrin"
InstallDirRegKey HKLM "Software\Tavrin" "InstallDir"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

LoadLanguageFile "${NSISDIR}\Contrib\Language files\TradChinese.nlf"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrin"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Tavrin"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${DEPLOY}\*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Tavrin"
  CreateShortcut "$SMPROGRAMS\Tavrin\Tavrin.lnk" "$INSTDIR\Tavrin.exe"
  CreateShortcut "$SMPROGRAMS\Tavrin\解除安裝 Tavrin.lnk" "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "Software\Tavrin" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tavrin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tavrin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: never the folder whole, which the
; user may have chosen with files of their own in it.
Section "Uninstall"
  SetShellVarContext all
  !include "${FILELIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tavrin\Tavrin.lnk"
  Delete "$SMPROGRAMS\Tavrin\解除安裝 Tavrin.lnk"
  RMDir "$SMPROGRAMS\Tavrin"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Tavrin"
SectionEnd
