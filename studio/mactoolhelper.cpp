/*
 * The helper constructed last is the one quit requests reach.
 */
#include "studio/mactoolhelper.h"

#include "studio/handlequit.h"

MacToolHelper::MacToolHelper(QObject* parent) : QObject(parent)
{
    HandleQuit::getInstance()->registerHelper(this);
}
