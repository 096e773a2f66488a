#include "records/RecordsError.h"

QString RecordsErrorMessage(RecordsError error)
{
    switch (error) {
    case RecordsError::None:
        return {};
    case RecordsError::CannotOpen:
        return QStringLiteral("無法開啟資料庫檔案 4star.mdb !");
    case RecordsError::CannotCreate:
        return QStringLiteral("無法建立資料庫檔案 4star.mdb !");
    case RecordsError::WrongPasswordOrDamaged:
        return QStringLiteral("資料庫密碼錯誤或檔案已損壞,\r\n無法讀取 4star.mdb !");
    case RecordsError::NotRecordsFile:
        return QStringLiteral("4star.mdb 不是本程式的資料庫檔案 !");
    case RecordsError::ReadOnly:
        return QStringLiteral("資料庫檔案為唯讀,無法寫入,\r\n資料未變更 !");
    case RecordsError::Busy:
        return QStringLiteral("資料庫正被其他程式使用中,\r\n請稍後再試 !");
    case RecordsError::DiskFull:
        return QStringLiteral("磁碟空間不足,資料未變更 !");
    case RecordsError::NewerSchema:
        return QStringLiteral("4star.mdb 是較新版本的程式建立的,\r\n請使用新版程式開啟,資料未變更 !");
    case RecordsError::StatementFailed:
        return QStringLiteral("資料庫存取失敗,資料未變更 !");
    case RecordsError::CustomerMissing:
        return QStringLiteral("此客戶資料已被刪除,\r\n資料未存檔 !");
    case RecordsError::FileMoved:
        return QStringLiteral("資料庫檔案 4star.mdb 已被刪除、移走或換成另一個檔案,\r\n"
                              "資料未變更,請關閉此視窗後再重新開啟 !");
    case RecordsError::PasswordUnusable:
        return QStringLiteral("Tavrin.ini 的資料庫密碼 (PASSWORD) 無法使用,\r\n資料庫未開啟 !");
    case RecordsError::TablesUnusable:
        return QStringLiteral("4star.mdb 的資料表不是本程式能用的格式\r\n"
                              "(缺少欄位,或欄位型態須修正而檔案無法寫入),\r\n無法使用 !");
    case RecordsError::AlreadyExists:
        return QStringLiteral("資料已經存在,不可新增 !!");
    case RecordsError::ServerUnreachable:
        return QStringLiteral("無法連線到資料庫伺服器,\r\n請檢查網路與 Tavrin.ini 的伺服器設定 !");
    case RecordsError::ServerLoginFailed:
        return QStringLiteral("資料庫伺服器拒絕登入,\r\n使用者名稱或密碼錯誤 !");
    case RecordsError::ServerTlsRefused:
        return QStringLiteral("無法與資料庫伺服器建立加密連線 (TLS),\r\n或伺服器憑證不受信任 !");
    case RecordsError::ServerRefused:
        return QStringLiteral("資料庫伺服器拒絕連線,\r\n請檢查資料庫名稱與使用權限 !");
    case RecordsError::ServerGone:
        return QStringLiteral("與資料庫伺服器的連線中斷,\r\n這次的變更沒有寫入一半的資料,\r\n請重新開啟視窗查看 !");
    case RecordsError::ServerNoAnswer:
        return QStringLiteral("資料庫伺服器沒有回應,資料未變更 !");
    case RecordsError::ServerNotDatabase:
        return QStringLiteral("Tavrin.ini 的 SERVER 與 PORT 所指的不是資料庫伺服器,\r\n請檢查伺服器設定 !");
    case RecordsError::ServerStarting:
        return QStringLiteral("資料庫伺服器正在啟動或關閉,請稍後再試 !");
    case RecordsError::ServerNoRights:
        return QStringLiteral("資料庫伺服器的使用者沒有資料表的使用權限,\r\n資料未變更 !");
    case RecordsError::ServerSettingRefused:
        return QStringLiteral("Tavrin.ini 的伺服器設定無法使用,\r\n資料庫未開啟 !");
    case RecordsError::Missing:
        return QStringLiteral("資料已被其他櫃台刪除,請重新查詢 !!");
    case RecordsError::ChangedElsewhere:
        return QStringLiteral("資料已被其他櫃台變更,請重新查詢 !!");
    }
    return QStringLiteral("資料庫存取失敗,資料未變更 !");
}
