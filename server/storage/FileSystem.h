#pragma once

namespace server {

// The name of the file system through which SQLite reaches the server's files: the default one, but that each page of
// the shared index beside a database has its blocks on the disk before SQLite writes to it. SQLite maps that index,
// and a write through the map into a hole that a full disk cannot fill ends the process with SIGBUS; on a file system
// of blocks smaller than a page, SQLite's own way of making the index leaves such holes. Registered on the first call.
const char* fileSystem();

}  // namespace server
