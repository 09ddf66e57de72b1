#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

int main() {
    engine::Runtime::RunFrames(1);
    return 0;
}
