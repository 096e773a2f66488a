#include "base/WriteFailureReasons.h"

#include <cerrno>

namespace {

constexpr WriteFailureReason Reasons[] = {
    {ENOSPC, u"磁碟空間已滿"},
    {EDQUOT, u"磁碟配額已用完"},
    {EFBIG, u"檔案大小超過系統限制"},
    {EACCES, u"沒有寫入這個檔案的權限"},
    {EPERM, u"沒有寫入這個檔案的權限"},
    {EROFS, u"磁碟是唯讀的，不能寫入"},
    {ENOENT, u"找不到資料夾"},
    {ENOTDIR, u"找不到資料夾"},
    {ENAMETOOLONG, u"檔案名稱太長"},
    {EIO, u"磁碟讀寫錯誤"},
    {EMFILE, u"同時開啟的檔案太多"},
};

} // namespace

std::span<const WriteFailureReason> WriteFailureReasons()
{
    return Reasons;
}
