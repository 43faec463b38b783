// Checks that several browser case files share: the contrast of two
// colours, and what axe finds of serious or critical in the page.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

// The relative luminance contrast of two CSS rgb() colours.
export function contrast(one, other) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map((c) => {
      const v = Number(c) / 255;
      return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// axe's serious and critical findings in the page, or within the element
// of the id `within`, one line each.
export async function axeViolations(page, within = null) {
  const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  await page.evaluate((source) => {
    const script = document.createElement('script');
    script.textContent = source;
    document.head.append(script);
  }, axe);
  return page.evaluate(async (id) => (await window.axe.run(id ? document.getElementById(id) : document)).violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.impact} ${v.id}: ${v.help} at ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`),
  within);
}
