/*
 * Builds the settings tool's command set by letting each subcommand add itself to the App. The
 * sort stays last, so that it covers every command registered before it.
 */
#include "service/routes/cmdrouter.h"

#include "service/app/subcli/subcli.h"

namespace routes {

void InitCmdRouter(utils::CliApp& app)
{
    subcli::InitDb(app);
    subcli::InitList(app);
    subcli::InitDetailsDefault(app);
    subcli::InitDetailsCustom(app);
    subcli::InitDetailsVideoList(app);
    subcli::InitDetailsAudioList(app);
    subcli::InitDeleteCustom(app);
    subcli::InitSaveRecentSetting(app);
    subcli::InitSaveVideoSetting(app);
    subcli::InitSaveAudioSetting(app);
    subcli::InitDeleteFile(app);
    app.sortOptionsAndCommands();
}

}  // namespace routes
