// Resource and control ids, shared by numpl.rc and the program.
#pragma once

// Commands: menu items and toolbar buttons.
#define IDM_NEW     1000
#define IDM_LOAD    1010
#define IDM_SAVE    1020
#define IDM_EXIT    1030
#define IDM_MODE    1100
#define IDM_RESTART 1110
#define IDM_SOLVE   1120
#define IDM_CLEAR   1130
#define IDM_HINT    1140
#define IDM_HELP    1210
#define IDM_ABOUT   1220

// Tooltip strings.
#define IDS_NEW     3000
#define IDS_LOAD    3010
#define IDS_SAVE    3020
#define IDS_EXIT    3030
#define IDS_MODE    3100
#define IDS_RESTART 3110
#define IDS_SOLVE   3120
#define IDS_CLEAR   3130
#define IDS_HINT    3140
#define IDS_HELP    3200
#define IDS_ABOUT   3210
#define IDS_DUMMY   3900

// Controls of the main window.
#define IDC_STATUSBAR 2500
#define IDC_TOOLBAR   2510

// Toolbar image strip and the dialogs' icon.
#define IDB_TOOLBAR 2520
#define IDI_DIALOG  2100

// Dialog controls.
#define IDC_HELPTEXT     2000
#define IDC_VERSION      2010
#define IDC_NOTICE       2020
#define IDC_LICENSE      2030
#define IDC_LICENSE_FILE 2040
#define IDC_README       2050
