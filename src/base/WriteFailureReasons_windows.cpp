#include "base/WriteFailureReasons.h"

#include <windows.h>

namespace {

constexpr WriteFailureReason Reasons[] = {
    {ERROR_DISK_FULL, u"磁碟空間已滿"},
    {ERROR_HANDLE_DISK_FULL, u"磁碟空間已滿"},
    {1295, u"磁碟配額已用完"}, // ERROR_DISK_QUOTA_EXCEEDED, missing from mingw's headers
    {ERROR_FILE_TOO_LARGE, u"檔案大小超過系統限制"},
    {ERROR_ACCESS_DENIED, u"沒有寫入這個檔案的權限"},
    {ERROR_SHARING_VIOLATION, u"檔案正被其他程式使用，不能寫入"},
    {ERROR_LOCK_VIOLATION, u"檔案正被其他程式使用，不能寫入"},
    {ERROR_WRITE_PROTECT, u"磁碟是唯讀的，不能寫入"},
    {ERROR_PATH_NOT_FOUND, u"找不到資料夾"},
    {ERROR_FILENAME_EXCED_RANGE, u"檔案名稱太長"},
    {ERROR_CRC, u"磁碟讀寫錯誤"},
    {ERROR_WRITE_FAULT, u"磁碟讀寫錯誤"},
    {ERROR_TOO_MANY_OPEN_FILES, u"同時開啟的檔案太多"},
};

} // namespace

std::span<const WriteFailureReason> WriteFailureReasons()
{
    return Reasons;
}
