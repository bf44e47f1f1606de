; The Windows installer of Barwright, made by scripts/windows/build.sh with
; Debian's makensis from the folder the zip is packed from:
;   makensis -DVERSION=2.0.56 -DSTAGE=/path/to/stage -DFILELIST=/path/files.nsh -DOUTFILE=/path/setup.exe installer.nsi
; FILELIST holds a Delete line for each file at the top of the folder.
; It installs the zip's folder into Program Files, a Start menu entry that
; starts Barwright in the user's Documents (where its sets are saved), and
; an uninstaller that removes what it installed.
Unicode true
SetCompressor /SOLID lzma
Name "Barwright ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Barwright"
RequestExecutionLevel admin
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Barwright"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Barwright"
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\Barwright.lnk" "$INSTDIR\barwright.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Barwright"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\barwright.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\Barwright.lnk"
  ; Only what the installer put there: a folder chosen by hand may hold more.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\examples"
  RMDir /r "$INSTDIR\licenses"
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
