/*
 * Source side of the holder that gives access to the background sound.
 */
#include "game/SoudList.h"

engine::Ref<SoudList> SoudList::instance;
