#pragma once

#include <QLocale>
#include <QString>

namespace fenro {

enum class Language { English, Korean, Chinese };

/// Korean and Chinese locales have their own texts; every other gets the English ones.
Language language_of(const QLocale& locale);

/// Makes the application's texts, and those of the stock dialogs, speak `language`.
void install_language(Language language);
Language current_language();

/// The number of a text in the string tables (resources/texts). Where a string is wanted, it stands for its
/// wording in the current language.
struct TextId {
    int number;

    QString str() const;
    operator QString() const { return str(); }

    /// The wording with its placeholders %1, %2, ... replaced.
    template <class... Strings>
    QString arg(const Strings&... values) const
    {
        return str().arg(QString(values)...);
    }
};

} // namespace fenro
