#include "content/GameIdentity.h"
