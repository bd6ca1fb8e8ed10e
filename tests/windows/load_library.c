/* A Windows program written against the library's description: loads
   "Kaltrin_Library_2" by name, imports GetResistNominal by name with the
   standard calling convention, and prints the answer to each code given on
   its command line (six names in Windows-1251, "-" for none, then the three
   flags) as hex bytes, one line a call. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

typedef struct BandName {
    unsigned char length;
    char text[255];
} BandName;

typedef void(__stdcall *GetResistNominalFn)(const BandName *, const BandName *, const BandName *, const BandName *,
                                            const BandName *, const BandName *, uint32_t, uint32_t, uint32_t,
                                            BandName *, int32_t);

static int Hex(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
}

int main(int argc, char **argv)
{
    HMODULE library = LoadLibraryA("Kaltrin_Library_2");
    if (!library) {
        fprintf(stderr, "Kaltrin_Library_2 not loaded: %lu\n", (unsigned long)GetLastError());
        return 1;
    }
    GetResistNominalFn get = (GetResistNominalFn)(void (*)(void))GetProcAddress(library, "GetResistNominal");
    if (!get) {
        fprintf(stderr, "no GetResistNominal\n");
        return 1;
    }
    /* Each call: nine arguments, the names as hex bytes. */
    for (int at = 1; at + 9 <= argc; at += 9) {
        BandName names[6];
        memset(names, 0, sizeof names);
        for (int i = 0; i < 6; ++i) {
            const char *hex = argv[at + i];
            if (strcmp(hex, "-") == 0)
                continue;
            size_t n = strlen(hex) / 2;
            names[i].length = (unsigned char)n;
            for (size_t k = 0; k < n; ++k)
                names[i].text[k] = (char)(Hex(hex[2 * k]) << 4 | Hex(hex[2 * k + 1]));
        }
        BandName result;
        memset(&result, 0, sizeof result);
        get(&names[0], &names[1], &names[2], &names[3], &names[4], &names[5], (uint32_t)atoi(argv[at + 6]),
            (uint32_t)atoi(argv[at + 7]), (uint32_t)atoi(argv[at + 8]), &result, 255);
        for (int k = 0; k < result.length; ++k)
            printf("%02x", (unsigned char)result.text[k]);
        printf("\n");
    }
    return 0;
}
