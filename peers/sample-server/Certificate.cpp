/*
 * Makes a P-256 key and a self-signed loopback certificate with OpenSSL, and writes both as PEM
 * files. `Require` turns a failed step into an exception, and `Own` ties each new object to its
 * release function, so that nothing leaks when a later step throws.
 */
#include "peers/sample-server/Certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Peers {
namespace {

constexpr long kSecondsPerDay = 24L * 60 * 60;
// With the top bit set as well, the serial number lies between 2^62 and 2^63 - 1: never zero, and
// positive within eight bytes.
constexpr int kSerialBits = 63;

void Require(bool succeeded, const std::string& step) {
    if (!succeeded) {
        throw std::runtime_error("Cannot " + step + ".");
    }
}

template <class Resource, class Release>
auto Own(Resource* resource, Release release, const std::string& step) {
    Require(resource != nullptr, step);
    return std::unique_ptr<Resource, Release>(resource, release);
}

/// The file is made anew, so that it never has wider permissions than these, not even for a moment.
auto CreateFile(const std::filesystem::path& file, mode_t permissions) {
    std::filesystem::remove(file);
    // `O_EXCL` makes this fail if something has appeared at the path since the removal, instead of
    // writing into a file with other permissions.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    Require(descriptor >= 0, "create " + file.string());
    // `BIO_CLOSE` hands the descriptor to the BIO, which closes it when freed.
    return Own(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free, "write " + file.string());
}

void Describe(X509* certificate) {
    const auto serial = Own(BN_new(), BN_free, "make a serial number");
    const auto addresses =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
            X509_EXTENSION_free, "list the loopback addresses");
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("localhost");
    // The chain stops at the first failure, and its order matters: the issuer is copied from the
    // subject name, which must be filled in by then. Version 3 is needed for the extension. Both
    // times count from now, so the certificate is valid from a day ago, which allows for a client
    // whose clock is behind, until 365 days ahead.
    Require(X509_set_version(certificate, X509_VERSION_3) &&
                BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
                BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) &&
                X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay) &&
                X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * kSecondsPerDay) &&
                X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0) &&
                X509_set_issuer_name(certificate, name) && X509_add_ext(certificate, addresses.get(), -1),
            "fill in the certificate");
}

}  // namespace

Certificate MakeLoopbackCertificate(const std::filesystem::path& folder) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free, "make a key");
    const auto certificate = Own(X509_new(), X509_free, "make a certificate");
    Describe(certificate.get());
    // The signature covers all the other fields, so it has to come last.
    Require(X509_set_pubkey(certificate.get(), key.get()) &&
                X509_sign(certificate.get(), key.get(), EVP_sha256()),
            "sign the certificate");

    std::filesystem::create_directories(folder);
    Certificate files{.certificateFile = folder / "certificate.pem", .keyFile = folder / "key.pem"};
    // The BIO is a temporary that lives until the end of this statement, so the file is closed
    // before the next one is made. The null cipher leaves the key without a passphrase.
    Require(PEM_write_bio_PrivateKey(CreateFile(files.keyFile, 0600).get(), key.get(), nullptr, nullptr, 0,
                                     nullptr, nullptr),
            "write the key");
    Require(PEM_write_bio_X509(CreateFile(files.certificateFile, 0644).get(), certificate.get()),
            "write the certificate");
    return files;
}

}  // namespace Peers
