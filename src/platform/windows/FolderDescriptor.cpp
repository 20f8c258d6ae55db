#include "platform/FolderDescriptor.h"

// Every name of a Windows file system is Unicode text, which the program's UTF-8 holds whole.
namespace ecr {

FolderDescriptor::FolderDescriptor(const std::string&) {}

FolderDescriptor::~FolderDescriptor() = default;

}  // namespace ecr
