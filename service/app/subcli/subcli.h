#pragma once

#include <string>

#include "service/utils/cliapp.h"

// The commands of lumetcfg. Each registration function builds one command
// with its option, usage text and action and appends it to the App.
namespace subcli {

void InitDb(utils::CliApp& app);
void InitList(utils::CliApp& app);
void InitDetailsDefault(utils::CliApp& app);
void InitDetailsCustom(utils::CliApp& app);
void InitDetailsVideoList(utils::CliApp& app);
void InitDetailsAudioList(utils::CliApp& app);
void InitDeleteCustom(utils::CliApp& app);
void InitSaveRecentSetting(utils::CliApp& app);
void InitSaveVideoSetting(utils::CliApp& app);
void InitSaveAudioSetting(utils::CliApp& app);
void InitDeleteFile(utils::CliApp& app);

// Drops, re-creates and seeds the fourteen tables of "nuvex.db" in the
// current folder; "" on success, else the database's error text.
std::string createAllTable();

}  // namespace subcli
