#pragma once

// The files the application keeps its settings in, and the one reader and
// writer of an INI value. A key without a group lives in the section
// "default"; values are Qt variants, a text the INI reader splits at commas
// arriving as a list of strings.

#include <QString>
#include <QVariant>

QString correct_path(QString path);
// program folder + "/" + name
QString local_file(const QString& name);
// application-support folder + "/" + name
QString appdata_file(const QString& name);
// The AI model folder, or a file in it.
QString app_ai_model_data_file(const QString& name);
// The system's temporary folder + "/" + name.
QString temp_file(const QString& name);
QString local_config();
QString appdata_config();
// The first layer of the lookup; empty while the file does not exist.
QString net_config();

// The value of key in group of one INI file; invalid when it has none (a
// missing or unreadable file has none).
QVariant dataFromIni(const QString& key, const QString& file, const QString& group);
// The layered lookup: net_config(), then appdata_config(), then local_config().
QVariant dataFromIni(const QString& key, const QString& group);

// Writes value under key in group; false when the file could not be written.
bool saveToIni(const QString& key, const QString& value, const QString& file, const QString& group);
// saveToIni into appdata_config().
bool saveToIni(const QString& key, const QString& value, const QString& group);

namespace studio {

// The folder of the running executable, where the program's own files sit.
QString programFolder();
// Tests put the program's files elsewhere; an empty folder restores the
// executable's.
void setProgramFolder(const QString& folder);

// A settings file of the program folder that the user's choices change
// ("videoconverter.ini", ...). When the program folder cannot be written the
// value goes to the file of that name in the application-support "config"
// folder, which is read first.
QVariant programDataFromIni(const QString& key, const QString& name, const QString& group);
void saveToProgramIni(const QString& key, const QString& value, const QString& name, const QString& group);

}  // namespace studio
