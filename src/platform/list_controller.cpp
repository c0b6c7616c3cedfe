// Holds the meta-object of ListControllerBase.
#include "platform/list_controller.h"
