#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Texts of Qt that its zh_TW translation leaves in English.
class MissingQtTexts final : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static constexpr struct {
            const char* source;
            const char16_t* text;
        } Texts[] = {{"Folder", u"資料夾"}, {"File Folder", u"檔案資料夾"}, {"Drive", u"磁碟機"}, {"File", u"檔案"}};
        for (const auto& t : Texts) {
            if (std::strcmp(sourceText, t.source) == 0)
                return QString::fromUtf16(t.text);
        }
        return {};
    }
};

} // namespace

bool InstallQtTranslations()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
    // Kept for the program's lifetime: the application holds only pointers.
    static QTranslator translator;
    static MissingQtTexts missing;
    if (!translator.isEmpty())
        return true;
    if (!translator.load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The one installed last is asked first.
    return QCoreApplication::installTranslator(&translator) && QCoreApplication::installTranslator(&missing);
}
