#pragma once

// Makes Qt's own windows (the buttons of the standard message boxes, the
// file dialogs) speak Traditional Chinese of Taiwan, whatever the user's
// language: every text of the program is Traditional Chinese. Loads Qt's
// zh_TW texts with the few its files lack (the file types "資料夾" and
// "磁碟機"), and makes Taiwan the default locale (QLocale()). False when
// Qt's translation files are not installed; Qt's English texts stay then.
bool InstallQtTranslations();
