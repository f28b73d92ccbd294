// Checking and hashing the parent password with the system's crypt library.
#include "settings/PasswordU.h"

#include "settings/VxCommonU.h"

#include <crypt.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Equal texts, in time that depends only on the length of Answer, so neither the stored
// text nor how much of it was guessed shows in the timing.
bool SameText(const std::string& Answer, const std::string& Stored) {
    unsigned Difference = Answer.size() == Stored.size() ? 0u : 1u;
    const std::size_t StoredSize = Stored.size();
    for (std::size_t I = 0; I < Answer.size(); ++I) {
        const unsigned char Want = I < StoredSize ? static_cast<unsigned char>(Stored[I]) : 0;
        Difference |= static_cast<unsigned char>(Answer[I]) ^ Want;
    }
    return Difference == 0;
}

// The crypt library's scratch space (about 32 KiB), wiped when it is freed.
struct TCryptScratch {
    crypt_data Data;
    TCryptScratch() { std::memset(&Data, 0, sizeof Data); }
    ~TCryptScratch() { explicit_bzero(&Data, sizeof Data); }
    TCryptScratch(const TCryptScratch&) = delete;
    TCryptScratch& operator=(const TCryptScratch&) = delete;
};

// The hash of Password with the method and salt of Setting; empty when crypt refuses
// (an unknown method or a damaged setting).
std::string CryptHash(const std::string& Password, const std::string& Setting) {
    auto Scratch = std::make_unique<TCryptScratch>();
    const char* Result = crypt_rn(Password.c_str(), Setting.c_str(), &Scratch->Data,
                                  static_cast<int>(sizeof Scratch->Data));
    if (!Result || Result[0] == '*')
        return {};
    return Result;
}

} // namespace

bool TParentPassword::Matches(const std::string& Answer) const {
    if (!IsSet())
        return Answer.empty();
    if (Answer.empty())
        return false;
    if (Hash.empty())
        return SameText(Answer, Plain);
    std::string Computed = CryptHash(Answer, Hash);
    // A hash that crypt cannot read matches nothing: the settings must be mended, the
    // password is not bypassed.
    const bool Same = !Computed.empty() && SameText(Computed, Hash);
    ClearSecret(Computed);
    return Same;
}

TParentPassword ReadParentPassword(const TVxIni& Settings) {
    return TParentPassword{Settings.ParentPassword(), Settings.ParentPasswordHash()};
}

std::string HashParentPassword(const std::string& Password) {
    // Count 0 asks for the method's default cost; a null source asks for random bytes
    // from the system.
    std::unique_ptr<char, decltype(&std::free)> Salt(crypt_gensalt_ra("$y$", 0, nullptr, 0),
                                                     &std::free);
    if (!Salt)
        throw std::runtime_error("The system cannot make a salt for the password hash");
    std::string Hash = CryptHash(Password, Salt.get());
    if (Hash.rfind("$y$", 0) != 0)
        throw std::runtime_error("The system cannot hash the password");
    return Hash;
}

void ClearSecret(std::string& Secret) {
    explicit_bzero(Secret.data(), Secret.size());
    Secret.clear();
}
