#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

class QQmlEngine;

// The translation of the user interface: one process-wide instance that maps
// the language names of the settings and the language menu to the .qm files
// among the resources, installs the chosen one (with Qt's own translation of
// its dialogs) and re-translates the QML engine. Used on the GUI thread only.
class Translator : public QObject {
    Q_OBJECT

public:
    explicit Translator(QObject* parent);
    ~Translator() override;

    static Translator* getInstance();

    // The engine whose bindings are re-translated after each load; main sets
    // it once the engine exists. Without one only the application's
    // translator changes.
    void setEngine(QQmlEngine* engine);

    Q_INVOKABLE QString getLanguageString(int langInt) const;
    Q_INVOKABLE int getLanguageFromString(const QString& langString) const;
    QString getLanguageQrcPath(int langInt) const;

    // The translation context that every QML file falls back to for a text
    // its own context does not translate: the menus, dialogs and buttons
    // shared by many screens are translated once, there.
    static const char* sharedContext();

public slots:
    void loadLanguage(QString lang);

signals:
    void languageChanged(QString lang);

private:
    // Installs Qt's own translation of the file dialog and the other texts of
    // Qt's classes; none for English.
    void loadQtTexts(const char* catalog);

    QTranslator* m_translator;
    QTranslator* m_qtTranslator;
    QPointer<QQmlEngine> m_engine;
};
