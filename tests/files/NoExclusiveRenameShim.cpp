// Loaded with LD_PRELOAD around the save tests: the file system of a network share that has
// neither an exclusive rename nor hard links (NFS, SMB), as the saves meet it there.
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

int renameat2(int OldDir, const char* OldPath, int NewDir, const char* NewPath,
              unsigned int Flags) {
    if (Flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, OldDir, OldPath, NewDir, NewPath, 0U));
}

int link(const char*, const char*) {
    errno = EPERM;
    return -1;
}

int linkat(int, const char*, int, const char*, int) {
    errno = EPERM;
    return -1;
}

} // extern "C"
