#include "EditorHost.h"

namespace {
EditorHost* gpEditorHost = nullptr;
}  // namespace

EditorHost* getEditorHost() {
    return gpEditorHost;
}

EditorHost* setEditorHost(EditorHost* host) {
    EditorHost* previous = gpEditorHost;
    gpEditorHost = host;
    return previous;
}
