/* A C program that binds the library when it is loaded, as a C programmer
   would: written against the shipped header alone and linked with the
   shipped import library. Prints the answer for yellow, violet, red, gold
   in four bands as hex bytes (Windows-1251). */
#include <stdio.h>
#include <string.h>

#include "Kaltrin_Library_2.h"

static void Name(BandName *name, const char *text)
{
    name->length = (unsigned char)strlen(text);
    memcpy(name->text, text, name->length);
}

int main(void)
{
    BandName bands[6], result;
    memset(bands, 0, sizeof bands);
    memset(&result, 0, sizeof result);
    Name(&bands[0], "\xC6\xB8\xEB\xF2\xFB\xE9");                 /* Жёлтый */
    Name(&bands[1], "\xD4\xE8\xEE\xEB\xE5\xF2\xEE\xE2\xFB\xE9"); /* Фиолетовый */
    Name(&bands[2], "\xCA\xF0\xE0\xF1\xED\xFB\xE9");             /* Красный */
    Name(&bands[3], "\xC7\xEE\xEB\xEE\xF2\xE8\xF1\xF2\xFB\xE9"); /* Золотистый */
    GetResistNominal(&bands[0], &bands[1], &bands[2], &bands[3], &bands[4], &bands[5], 1, 0, 0, &result, 255);
    for (int i = 0; i < result.length; ++i)
        printf("%02x", (unsigned char)result.text[i]);
    printf("\n");
    return result.length > 0 ? 0 : 1;
}
