/*
 * Switches the application between its languages and looks wordings up by number. The default
 * QLocale is the only record of the chosen language: install_language sets it and names the
 * translation files after it, and current_language reads it back. A TextId is looked up anew at
 * each call, so it follows a later switch.
 */
#include "platform/text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fenro {
namespace {

QLocale locale_of(Language language)
{
    switch (language) {
    case Language::Korean:
        return {QLocale::Korean, QLocale::SouthKorea};
    case Language::Chinese:
        return {QLocale::Chinese, QLocale::China};
    case Language::English:
        break;
    }
    return {QLocale::English, QLocale::UnitedStates};
}

void install_translator(const QString& file)
{
    auto* translator = new QTranslator(qApp);
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
}

} // namespace

Language language_of(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Korean:
        return Language::Korean;
    case QLocale::Chinese:
        return Language::Chinese;
    default:
        return Language::English;
    }
}

void install_language(Language language)
{
    // The translators are children of qApp, and deleting one also uninstalls it, so the former
    // language goes before the new one comes.
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));

    const QLocale locale = locale_of(language);
    QLocale::setDefault(locale);
    install_translator(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + locale.name());
    // Korean has the locale name "ko_KR", which gives ":/translations/ko.qm".
    install_translator(":/translations/" + locale.name().left(2) + ".qm");
}

Language current_language()
{
    return language_of(QLocale());
}

QString TextId::str() const
{
    // An id that no installed translator knows comes back unchanged, so such a text shows as its
    // number.
    return qtTrId(QByteArray::number(number).constData());
}

} // namespace fenro
