// Compiles each Vue single-file component named on the command line as a build would
// (parse, template, script with lang "ts") and exits non-zero on the first error.
'use strict';
const fs = require('fs');
const { parse, compileTemplate, compileScript } = require('@vue/compiler-sfc');

let failed = false;
function fail(file, what, errors) {
  failed = true;
  for (const e of errors)
    console.error(`${file}: ${what}: ${e && e.message ? e.message : e}`);
}

for (const file of process.argv.slice(2)) {
  const source = fs.readFileSync(file, 'utf8');
  const { descriptor, errors } = parse(source, { filename: file });
  if (errors.length) { fail(file, 'parse', errors); continue; }
  if (!descriptor.template) { fail(file, 'parse', ['no template block']); continue; }
  if (!descriptor.script || descriptor.script.lang !== 'ts') { fail(file, 'parse', ['no <script lang="ts"> block']); continue; }
  const id = 'c' + Math.abs([...file].reduce((h, c) => (h * 31 + c.charCodeAt(0)) | 0, 7));
  const template = compileTemplate({ source: descriptor.template.content, filename: file, id });
  if (template.errors.length) { fail(file, 'template', template.errors); continue; }
  try {
    compileScript(descriptor, { id });
  } catch (e) {
    fail(file, 'script', [e]);
  }
}
process.exit(failed ? 1 : 0);
