#include "studio/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <array>

Q_LOGGING_CATEGORY(lcTranslator, "lumet.translator")
// Each text the interface asks for that the loaded language lacks, as
// "context | text"; off unless asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcUntranslated, "lumet.translator.untranslated", QtInfoMsg)

namespace {

struct Language {
    const char* name;
    const char* resource;
    // Qt's own texts (the file dialog's), from the system's Qt translations.
    const char* qtCatalog;
};

// Index order is part of the interface: the settings store names, the menus
// pass indexes.
constexpr std::array<Language, 10> kLanguages{{
    {"English", ":/lang/tv_en.qm", nullptr},
    {"Japanese", ":/lang/tv_jp.qm", "qtbase_ja"},
    {"German", ":/lang/tv_de.qm", "qtbase_de"},
    {"French", ":/lang/tv_fr.qm", "qtbase_fr"},
    {"Portuguese", ":/lang/tv_pt.qm", "qtbase_pt_BR"},
    {"Spanish", ":/lang/tv_es.qm", "qtbase_es"},
    {"Italian", ":/lang/tv_it.qm", "qtbase_it"},
    {"ChineseTrad", ":/lang/tv_zh_tw.qm", "qtbase_zh_TW"},
    {"Korean", ":/lang/tv_kr.qm", "qtbase_ko"},
    {"ChineseSimp", ":/lang/tv_zh_cn.qm", "qtbase_zh_CN"},
}};

bool isTranslatedIndex(int index)
{
    return index >= 1 && index < static_cast<int>(kLanguages.size());
}

// Qt's own classes ask for their texts too; the interface translates none of
// them: Qt's translations do.
bool isQtContext(const char* context)
{
    return context != nullptr && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
}

// A QTranslator that looks a text of the interface up in the shared context
// when the asking file's own context has no translation for it. A form "NameForm.ui.qml" is
// the context "NameForm.ui" to lupdate and to the QML bindings that are a
// bare qsTr(), but script code in it (an array of texts, a concatenation)
// asks Qt 5.15 with "NameForm", the name cut at its first dot.
class SharedContextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (isQtContext(context)) {
            return QString();
        }
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isNull() && !QByteArray(context).endsWith(".ui")) {
            text = QTranslator::translate(QByteArray(context).append(".ui").constData(), sourceText,
                                          disambiguation, n);
        }
        if (text.isNull() && qstrcmp(context, Translator::sharedContext()) != 0) {
            text = QTranslator::translate(Translator::sharedContext(), sourceText, disambiguation, n);
        }
        if (text.isNull() && !isEmpty()) {
            qCDebug(lcUntranslated).noquote() << context << '|' << sourceText;
        }
        return text;
    }
};

}  // namespace

Translator::Translator(QObject* parent)
    : QObject(parent), m_translator(new SharedContextTranslator), m_qtTranslator(new QTranslator)
{
}

Translator::~Translator()
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(m_translator);
        QCoreApplication::removeTranslator(m_qtTranslator);
    }
    delete m_translator;
    delete m_qtTranslator;
}

Translator* Translator::getInstance()
{
    // Lives until process exit, with its QTranslator, as the rest of the
    // program's static state.
    static Translator instance(nullptr);
    return &instance;
}

void Translator::setEngine(QQmlEngine* engine)
{
    m_engine = engine;
}

const char* Translator::sharedContext()
{
    return "shared";
}

QString Translator::getLanguageString(int langInt) const
{
    return QString::fromLatin1(kLanguages[isTranslatedIndex(langInt) ? langInt : 0].name);
}

int Translator::getLanguageFromString(const QString& langString) const
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (langString == QLatin1String(kLanguages[i].name)) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

QString Translator::getLanguageQrcPath(int langInt) const
{
    return QString::fromLatin1(kLanguages[isTranslatedIndex(langInt) ? langInt : 0].resource);
}

void Translator::loadLanguage(QString lang)
{
    qCInfo(lcTranslator) << "load" << lang;
    const int index = getLanguageFromString(lang);
    const QString path = getLanguageQrcPath(index);
    qCInfo(lcTranslator) << "load" << path;
    // A file that does not load leaves the translator empty: the interface
    // shows its English source texts.
    if (!m_translator->load(path)) {
        qCWarning(lcTranslator) << "cannot load the translation" << path << "for" << lang;
    }
    // Qt 5.15 adds a translator installed twice twice, and asks it again for
    // every text it lacks.
    QCoreApplication::removeTranslator(m_translator);
    QCoreApplication::installTranslator(m_translator);
    loadQtTexts(kLanguages[static_cast<std::size_t>(index)].qtCatalog);
    if (m_engine) {
        m_engine->retranslate();
    }
    emit languageChanged(lang);
}

void Translator::loadQtTexts(const char* catalog)
{
    QCoreApplication::removeTranslator(m_qtTranslator);
    if (catalog == nullptr) {
        return;
    }
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!m_qtTranslator->load(QString::fromLatin1(catalog), folder)) {
        qCWarning(lcTranslator) << "cannot load Qt's translation" << catalog << "from" << folder;
        return;
    }
    QCoreApplication::installTranslator(m_qtTranslator);
}
