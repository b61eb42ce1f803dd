// The player's own version: written into config.ini at every start and compared with the newest
// version the update server names.
#pragma once

#define VANTIRO_VERSION "1.0.1.6"
