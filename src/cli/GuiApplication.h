#pragma once
// The tool's application object, for its PDF pages: made with Qt's own messages kept off
// standard error and without a runtime folder of Qt's making.
namespace ecr::cli {

void EnsureGuiApplication();

}  // namespace ecr::cli
